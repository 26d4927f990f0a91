/*
 * Drives the coordinate editor through its boxes, bars and keys, and judges it by its two markers
 * and by the file that the main window saves. Each test opens a game with known X, Y and Z and
 * starts the editor from the Data panel. What is typed stays inside the editor until it closes,
 * and only then reaches the game that a save writes. Several editors can be open at once, each
 * with its own values.
 */
#include "tests/editor/editor_test.h"

#include <QApplication>
#include <QClipboard>

namespace orq::test {
namespace {

// Z lies between X and Y in the payload, so the offsets do not follow the order of the arguments.
GameFile gameAt(int x, int y, int z)
{
    return GameFile().setWord(20822, x).setWord(20830, y).setWord(20826, z);
}

class Coordinates : public EditorTest {
protected:
    void openEditor(int x, int y, int z)
    {
        open(gameAt(x, y, z), Data);
        click("cmdEditCoords");
    }

    // Expects no editor to remain, so it suits only tests with a single one open.
    void closeEditor(Qt::Key key = Qt::Key_Return)
    {
        press("txtY", key);
        EXPECT_EQ(openEditors().size(), 0);
    }

    QList<QWidget*> openEditors()
    {
        // A widget given to deleteLater stays a child of the window until this event is delivered,
        // and would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.findChildren<QWidget*>("frmCoordinates");
    }

    // Compares the whole game, so a change outside the three words fails too.
    void expectSaved(int x, int y, int z) { EXPECT_TRUE(saved() == gameAt(x, y, z)) << x << ' ' << y << ' ' << z; }
};

TEST_F(Coordinates, TheBoxesAndMarkersShowThePosition)
{
    // On the map X runs right and down, Y left and down: 0, 0 is the top corner at 64, -1 and
    // 32767, 0 the right one at 128, 63. On the strip one pixel stands for 256 steps from the
    // bottom: 255 is still at 127, 256 is at 126.
    const std::tuple<int, int, int, QPoint, int> cases[] = {
        {16384, 16384, 16384, {63, 64}, 63}, {0, 0, 0, {64, -1}, 127},
        {32767, 0, 255, {128, 63}, 127},     {0, 32767, 256, {0, 63}, 126},
        {32767, 32767, 32767, {64, 127}, 0},
    };
    for (const auto& [x, y, z, onMap, onStrip] : cases) {
        openEditor(x, y, z);
        EXPECT_EQ(text("txtX") + ' ' + text("txtY") + ' ' + text("txtZ"), QString("%1 %2 %3").arg(x).arg(y).arg(z));
        EXPECT_EQ(get("Shape1").pos(), onMap) << x << ' ' << y;
        EXPECT_EQ(get("Shape2").pos(), QPoint(10, onStrip)) << z;
        closeEditor();
    }
}

TEST_F(Coordinates, BarsAndBoxesFollowEachOtherAndOnlyClosingWrites)
{
    openEditor(1234, 5, 300);
    press("txtX", Qt::Key_End);
    // Of these keys only the 4 is taken, which makes 12344 out of 1234.
    QTest::keyClicks(&get("txtX"), "a-. 4");
    EXPECT_EQ(text("txtX"), "12344");
    EXPECT_EQ(get("hsX").property("value"), 12344);
    EXPECT_EQ(get("Shape1").pos(), QPoint(87, 24));
    // The first 5 would make 123445, so the box goes to its limit of 32767, and the second cannot
    // raise it further.
    QTest::keyClicks(&get("txtX"), "55");
    EXPECT_EQ(text("txtX"), "32767");

    press("txtY", Qt::Key_Backspace);
    EXPECT_EQ(text("txtY"), "0");
    EXPECT_EQ(get("Shape1").pos(), QPoint(128, 63));
    press("vsY", Qt::Key_Down);
    EXPECT_EQ(text("txtY"), "1");
    EXPECT_EQ(get("Shape1").pos(), QPoint(127, 64));
    press("vsZ", Qt::Key_PageUp);
    EXPECT_EQ(text("txtZ"), "556") << "up is higher";
    EXPECT_EQ(get("Shape2").pos(), QPoint(10, 125));
    // The slash and the colon are the neighbours of 0 and 9 in ASCII and must be refused. The
    // digits turn 556 into 5560 and then exceed the limit.
    QTest::keyClicks(&get("txtZ"), "/:09");
    EXPECT_EQ(text("txtZ"), "32767");
    press("vsZ", Qt::Key_Down);

    // The editor is still open, so the save must hold the old position. Escape then writes just as
    // Return does.
    expectSaved(1234, 5, 300);
    closeEditor(Qt::Key_Escape);
    expectSaved(32767, 1, 32766);
}

TEST_F(Coordinates, PastedTextIsReadWhenTheEditorCloses)
{
    // Blanks are skipped and reading stops at the first other character, so " 1 2x3" gives 12.
    // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4. A result below zero becomes
    // 32767, like one that is too large, while -0.4 rounds to 0 first.
    const std::pair<QString, int> cases[] = {
        {" 1 2x3", 12}, {"2.5", 2},    {"3.5", 4},         {"7.", 7},   {".6", 1},
        {"-0.4", 0},    {"-1", 32767}, {"32767.5", 32767}, {"none", 0}, {QString(400, '9'), 32767},
    };
    for (const auto& [pasted, number] : cases) {
        openEditor(100, 200, 300);
        QApplication::clipboard()->setText(pasted);
        for (const char* box : {"txtX", "txtY", "txtZ"}) {
            QTest::keySequence(&get(box), QKeySequence::SelectAll);
            QTest::keySequence(&get(box), QKeySequence::Paste);
        }
        closeEditor(Qt::Key_Enter);
        expectSaved(number, number, number);
    }
}

TEST_F(Coordinates, NegativeValuesStandUntilTheirAxisIsChanged)
{
    openEditor(-256, -257, -32768);
    EXPECT_EQ(text("txtX") + text("txtY") + text("txtZ"), "-256-257-32768");
    // One step takes Y from -257 to 1, as if it had stood at 0, while the untouched axes keep
    // their negative values.
    press("vsY", Qt::Key_Down);
    closeEditor();
    expectSaved(-256, 1, -32768);

    // A value of exactly -256 locks its axis: the bar is disabled and the box ignores keys.
    openEditor(1, -256, 2);
    QTest::keyClicks(&get("txtY"), "7");
    EXPECT_EQ(text("txtY"), "-256");
    EXPECT_FALSE(get("vsY").isEnabled());
    closeEditor();
    expectSaved(1, -256, 2);
}

TEST_F(Coordinates, TheEditorClosedLastWins)
{
    openEditor(100, 0, 0);
    click("cmdEditCoords");
    // This list keeps its order, while a fresh one from openEditors changes as editors are raised.
    const QList<QWidget*> editors = openEditors();
    ASSERT_EQ(editors.size(), 2);
    get("txtX", editors[0]).setFocus();
    EXPECT_EQ(openEditors().last(), editors[0]) << "the one that has the keyboard lies on top";
    get("txtX", editors[1]).setFocus(Qt::TabFocusReason);
    // Focus that arrives by Tab selects the old text, so the digits replace 100 instead of
    // extending it.
    QTest::keyClicks(&get("txtX", editors[1]), "200");
    click("Command1", editors[1]);
    expectSaved(200, 0, 0);
    EXPECT_TRUE(editors[0]->isAncestorOf(window.focusWidget()));
    showPanel(Inventory);
    get("txtZ", editors[0]).setFocus();
    // The remaining editor still holds the 100 it was opened with, and closing it writes that over
    // the 200.
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    expectSaved(100, 0, 0);
    EXPECT_TRUE(window.focusWidget()->isVisible()) << "keys would go to a hidden control";
}

TEST_F(Coordinates, OnlyASuccessfulOpenClosesTheEditorsAndTheyWriteNothing)
{
    openEditor(1, 2, 3);
    // Queued before the open, which does not return until its modal error box has been answered.
    expectError(testing::_);
    open({.payload = {1}});
    EXPECT_EQ(openEditors().size(), 1);

    open(gameAt(4, 5, 6));
    EXPECT_EQ(openEditors().size(), 0);
    expectSaved(4, 5, 6);
}

} // namespace
} // namespace orq::test
