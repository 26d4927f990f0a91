/*
 * Runs the real editor window inside a test and gives tests the means to act on it and to read it.
 * Games go in as files and come out as files, so a check covers loading, editing and saving
 * together. Modal dialogs block the call that opens them, so a timer looks for them and plays the
 * answers that the test queued beforehand, in order. The main function prepares Qt before the
 * first window exists.
 */
#include "tests/editor/editor_test.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

// GoogleTest finds this through the namespace of its argument, so it has to stand in the global
// one, beside QString.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace orq::test {

EditorTest::EditorTest()
{
    // The nested event loop of a modal dialog still runs timers, which is how a dialog gets
    // answered while its caller waits.
    QObject::connect(&dialogWatch_, &QTimer::timeout, [this] { answerDialog(); });
    dialogWatch_.start(5);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

EditorTest::~EditorTest()
{
    EXPECT_TRUE(answers_.empty()) << "an expected dialog never came";
}

void EditorTest::answerDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
        return;
    // The answer runs later, and the mark keeps the next ticks from spending a second answer on
    // the same dialog.
    dialog->setProperty("answered", true);
    // Rejecting the dialog lets the blocked call return, so the test fails instead of hanging.
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog->property("text").toString().toStdString();
        return dialog->reject();
    }
    // Outside this timer's slot, so that the watch goes on while the answer leads to another dialog.
    QTimer::singleShot(0, dialog, [dialog, answer = std::move(answers_.front())] { answer(*dialog); });
    answers_.pop_front();
}

void EditorTest::expectFileDialog(const fs::path& choice)
{
    // The field name belongs to Qt's own file dialog, so this depends on native dialogs being
    // switched off in main. `choice` is copied because the answer runs after this call has
    // returned.
    expectDialog([this, choice](QDialog& dialog) {
        get<QLineEdit>("fileNameEdit", &dialog).setText(toQString(choice));
        dialog.accept();
    });
}

void EditorTest::expectCancelledDialog()
{
    expectDialog([](QDialog& dialog) { dialog.reject(); });
}

void EditorTest::expectError(const testing::Matcher<std::string>& text)
{
    expectDialog([text](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "ORQ 2 Saved Game Editor");
        EXPECT_EQ(dialog.property("icon").toInt(), QMessageBox::Critical);
        EXPECT_THAT(dialog.property("text").toString().toStdString(), text);
        dialog.accept();
    });
}

void EditorTest::open(const GameFile& game, Item panel)
{
    // Kept as the reference for savedChanges; a game opened in another way does not update it.
    opened_ = game;
    window.fileCommands().openFile(toQString(sandbox.write(gamePath, game.bytes())));
    if (panel != Inventory)
        showPanel(panel);
}

GameFile EditorTest::saved()
{
    // With the old file gone, a save that writes nothing cannot pass. The window's current file
    // must be `gamePath`, or there is nothing to read back.
    fs::remove(gamePath);
    trigger("mnuSave");
    return GameFile::parse(readFile(gamePath));
}

// Ticking slot 3 of the inventory, for example, gives {19206: 1}, since 19200 + 2 * 3 = 19206. A
// change in the preamble fails at once.
Changes EditorTest::savedChanges()
{
    const GameFile game = saved();
    EXPECT_EQ(game.preamble(), opened_.preamble());
    Changes changes;
    for (std::size_t offset = 0; offset < opened_.payload.size(); ++offset)
        if (game.payload.at(offset) != opened_.payload[offset])
            changes[offset] = game.payload[offset];
    return changes;
}

QString EditorTest::text(const QString& name, const QObject* within)
{
    return get(name, within).property("text").toString();
}

bool EditorTest::isChecked(const QString& name, const QObject* within)
{
    return get<QAbstractButton>(name, within).isChecked();
}

void EditorTest::click(const QString& name, const QObject* within)
{
    QWidget& widget = get(name, within);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(widget.isVisible()) << name.toStdString();
    // Close to the left edge, because a check box that is wider than its label ignores clicks
    // beyond the label.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, {8, widget.height() / 2});
}

void EditorTest::press(const QString& name, Qt::Key key, int times)
{
    ASSERT_TRUE(get(name).isVisible()) << name.toStdString();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(&get(name), key);
}

void EditorTest::trigger(const QString& action)
{
    get<QAction>(action).trigger();
}

void EditorTest::showPanel(int item)
{
    click(QString("VerticalMenu1(%1)").arg(item));
}

QString toQString(const fs::path& path)
{
    // QFile converts the path without opening anything, and names outside ASCII survive.
    return QFile(path).fileName();
}

} // namespace orq::test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
#ifndef _WIN32
    // Qt picks its platform when QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Only Qt's own file dialog can be driven from inside; what it remembers stays out of the user's settings.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Declared before the application, so that the folder outlives it.
    const orq::test::Sandbox settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, orq::test::toQString(settings.path()));

    const QApplication application(argc, argv);
    orq::applyLook();
    return RUN_ALL_TESTS();
}
