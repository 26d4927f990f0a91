/*
 * Checks how the window behaves as a whole: what is visible and enabled, which panel is shown,
 * where the keyboard and the wheel take effect, and how the About box and Exit act. Input goes to
 * real widgets as key, mouse and wheel events, and its effect is read from the widgets or from the
 * saved game. Tests that expect no effect compare the whole game, so a change in a hidden panel
 * counts too.
 */
#include "tests/editor/editor_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

namespace orq::test {
namespace {

using Window = EditorTest;

// In the order of the panel numbers, which begin at 1 with `Inventory`, hence the `item - 1` at
// each use.
const QStringList panelNames = {"frmInventory", "frmData", "frmFlags", "frmHolomap", "frmSlate", "frmImage"};

TEST_F(Window, StartsWithNothingToEditOrSave)
{
    EXPECT_EQ(window.windowTitle(), "ORQ 2 Saved Game Editor");
    EXPECT_TRUE(get("imgTitle").isVisible());
    for (const QString& name : panelNames + QStringList{"VerticalMenu1"})
        EXPECT_FALSE(get(name).isVisible());
    for (const char* name : {"txtName", "Toolbar1(3)", "Toolbar1(4)", "lstZoom"})
        EXPECT_FALSE(get(name).isEnabled()) << name;
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); // A save would fail, and say so.

    EXPECT_EQ(get<QComboBox>("cmbArea").count(), 222);
    EXPECT_EQ(get<QComboBox>("cmbArea").currentIndex(), -1);
    EXPECT_EQ(get<QComboBox>("cmbIsland").currentIndex(), -1);
    EXPECT_EQ(get<QListWidget>("lstZoom").currentItem()->text(), "100%");
    // The picture's 160 by 120 pixels and a border of one pixel on each side.
    EXPECT_EQ(get("picImage").size(), QSize(162, 122));

    get<QAction>("mnuOpen").showStatusText(&window); // As hovering over the menu does.
    EXPECT_EQ(get<QStatusBar>("StatusBar1").currentMessage(), "No file loaded.");
}

TEST_F(Window, ShowsOnePanelAtATimeAndTheInventoryAfterEveryOpen)
{
    const QStringList captions = {"Inventory", "Other data", "Other flags", "Holomap data", "Magic Slate", "Image"};
    const auto shown = [&] {
        QStringList names = panelNames + QStringList{"imgTitle"};
        names.removeIf([&](const QString& name) { return !get(name).isVisible(); });
        return names.join(' ');
    };
    open({});
    for (int item = Inventory; item <= Image; ++item) {
        showPanel(item);
        EXPECT_EQ(shown(), panelNames[item - 1]);
        EXPECT_EQ(text(QString("VerticalMenu1(%1)").arg(item)), captions[item - 1]);
    }
    open({});
    EXPECT_EQ(shown(), "frmInventory");
    EXPECT_TRUE(isChecked("VerticalMenu1(1)"));
}

TEST_F(Window, EveryControlCanBeReachedByKeyboardAndHasAName)
{
    // The selected weapon is disabled, which in an ordinary option group would lock the keyboard out.
    open(GameFile().setByte(19826, 10).setWord(inventory(1), 1).setWord(inventory(22), 1));
    for (int item = Inventory; item <= Image; ++item) {
        showPanel(item);
        QSet<QWidget*> visited;
        // The steps must outnumber the Tab stops of the header, the menu and the fullest panel, or
        // controls at the end would be reported as unreachable. The inventory alone has 45 boxes.
        for (int step = 0; step < 80; ++step) {
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            visited << window.focusWidget();
        }
        for (QWidget* widget : get(panelNames[item - 1]).findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!widget->isEnabled() || widget->inherits("QLabel") || widget->objectName() == "picImage")
                continue;
            EXPECT_TRUE(visited.contains(widget)) << widget->objectName().toStdString();
            EXPECT_NE(widget->accessibleName() + widget->property("text").toString(), "");
        }
    }
}

TEST_F(Window, StrayKeysChangeNothing)
{
    const GameFile game{.area = 42};
    open(game);
    QTest::keyClick(&get("txtName"), 'p', Qt::AltModifier); // Access keys of hidden panels.
    QTest::keyClick(&get("cmbIsland"), 'e', Qt::AltModifier);

    for (const auto& [key, lastPanel] : {std::pair{Qt::Key_Down, "frmImage"}, std::pair{Qt::Key_Up, "frmInventory"}}) {
        get("VerticalMenu1(2)").setFocus();
        // Nine steps are more than the six entries, so a menu that wrapped around would end on
        // another panel than the last or the first.
        for (int step = 0; step < 9; ++step)
            QTest::keyClick(window.focusWidget(), key);
        EXPECT_TRUE(get(lastPanel).isVisible());
    }
    EXPECT_TRUE(saved() == game);
}

TEST_F(Window, TheWheelTurnsOnlyTheListOrBarThatHasTheFocus)
{
    const GameFile game{.area = 42};
    for (const char* name : {"cmbIsland", "hsMLevel", "hsBoxes"}) {
        open(game, Data);
        EXPECT_NE(get(name).focusPolicy(), Qt::WheelFocus) << "a real wheel would bring the focus with it";
        // The unfocused turn has to come first, because both use the same opened game and the
        // focused one changes it for good.
        for (const bool focused : {false, true}) {
            get(focused ? name : "txtName").setFocus();
            QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&get(name), &wheel);
            EXPECT_EQ(saved() != game, focused) << name;
        }
    }
}

TEST_F(Window, ABarStopsCountingWhenItLosesTheKeyboard)
{
    open({}, Data);
    auto& bar = get<QScrollBar>("hsDarts");
    // Presses near the right end, on the arrow, and holds the button. The press itself counts 1; a
    // bar that went on repeating without the focus would be higher after the wait.
    QTest::mousePress(&bar, Qt::LeftButton, {}, {bar.width() - 5, bar.height() / 2});
    get("txtName").setFocus();
    QTest::qWait(700); // Longer than a held arrow waits before it repeats.
    EXPECT_EQ(bar.value(), 1);
    QTest::mouseRelease(&bar, Qt::LeftButton);
}

TEST_F(Window, NoLabelIsClippedByTheWidestNumbers)
{
    GameFile game;
    // -32768 is the longest number that a 16-bit field can hold. Labels on hidden panels are
    // measured as well.
    for (const std::size_t offset : {inventory(2), std::size_t{19793}})
        game.setWord(offset, -32768);
    open(game);
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>())
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
}

TEST_F(Window, TheAboutBoxCentresItselfAtEveryPaint)
{
    expectDialog([&](QDialog& box) {
        QStringList shown;
        for (const QLabel* label : box.findChildren<QLabel*>())
            if (label->isVisible())
                shown << label->text();
        EXPECT_EQ(shown.join('|'), "ORQ 2 Saved Game Editor version 1.8.0");

        const auto isCentred = [&] {
            // Two pixels of tolerance, since odd and even sizes round the centre differently.
            return (box.frameGeometry().center() - box.screen()->geometry().center()).manhattanLength() <= 2;
        };
        EXPECT_TRUE(QTest::qWaitFor(isCentred));
        // Moves the open box away and asks for another paint, which has to bring it back to the
        // centre.
        box.move(10, 10);
        box.update();
        EXPECT_TRUE(QTest::qWaitFor(isCentred));
        click("Command1", &box);
    });
    click("Toolbar1(6)");
}

TEST_F(Window, ExitNeitherAsksNorSaves)
{
    open({});
    // Leaves a change unsaved. No dialog is announced for the exit, and the file must still hold
    // the bytes it was opened with.
    click("chkInventory(0)");
    trigger("mnuExit");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(readFile(gamePath), GameFile().bytes());
}

} // namespace
} // namespace orq::test
