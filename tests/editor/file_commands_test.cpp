/*
 * Tests opening, saving and saving under another name through the window's menu, toolbar and
 * shortcuts. They look at three things: the bytes on disk, the backups beside them, and what the
 * window shows as its current file. A save first moves the existing file aside under a numbered
 * .BAK name and then writes the new one; if the writing fails, the old file is moved back. Tests
 * that expect dialogs queue the answers before the command, in the order in which the dialogs
 * appear.
 */
#include "editor/backup.h"
#include "tests/editor/editor_test.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStatusBar>

namespace orq::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class Commands : public EditorTest {
protected:
    /// The contents of the backups of a file.
    std::vector<Bytes> backupsOf(const QString& name)
    {
        // Matches names such as game.orq.12345678.BAK: eight digits, the first not zero. The name
        // is escaped because its dot would otherwise match any character.
        const QRegularExpression pattern('^' + QRegularExpression::escape(name) + R"(\.[1-9]\d{7}\.BAK$)");
        std::vector<Bytes> contents;
        // Passing UTF-16 keeps names outside ASCII intact. The numbers say nothing about age here,
        // so callers compare the contents in any order.
        for (const QString& entry : QDir(sandbox.path()).entryList().filter(pattern))
            contents.push_back(readFile(sandbox / entry.toStdU16String()));
        return contents;
    }

    void expectCurrentFile(const fs::path& path)
    {
        // Qt uses forward slashes internally, while the window shows the separators of the
        // platform.
        const QString shown = QDir::toNativeSeparators(toQString(path));
        EXPECT_EQ(window.windowTitle(), shown + " - ORQ 2 Saved Game Editor");
        EXPECT_EQ(get<QStatusBar>("StatusBar1").currentMessage(), "File: " + shown);
    }
};

/// What every named control of the window shows.
QStringList snapshot(const QWidget& window)
{
    QStringList state;
    // Finds controls on hidden panels too. A property that a control lacks reads as an empty
    // string, so one list serves every kind.
    for (const QWidget* widget : window.findChildren<QWidget*>(QRegularExpression("^(chk|opt|hs|lbl|cmb|txt)"))) {
        state << widget->objectName();
        for (const char* property : {"enabled", "checked", "text", "value", "maximum", "currentText", "count"})
            state.last() += ' ' + widget->property(property).toString();
    }
    return state;
}

TEST_F(Commands, OpenChangesNoByteAndShowsOnlyThatFile)
{
    // As 36 is a multiple of both 4 and 3, every alphabet meets every remainder that decides on
    // the flag. Seed 3 has the full alphabet and is therefore stored, although it is divisible by
    // 3. The payload grows by one byte with each seed, so odd and even lengths both occur.
    for (unsigned seed = 0; seed < 36; ++seed) {
        // Small alphabets keep values near the controls' ranges; the full one puts them far outside.
        const unsigned alphabet = std::array{2U, 3U, 12U, 256U}[seed % 4];
        const GameFile game{.flag = alphabet < 256 && seed % 3 == 0 ? compressed : stored,
                            .area = static_cast<std::uint8_t>(seed * 29),
                            .name = std::string(seed % 5, static_cast<char>(seed * 7 + 1)),
                            .payload = randomBytes(smallestPayload + seed, seed, alphabet)};
        open(game);
        EXPECT_TRUE(saved() == game) << seed;

        // The shared window has shown all earlier games, this one only the file just saved. Any
        // difference is something left over from a previous game.
        Editor fresh(ORQCOMP_FILE);
        fresh.window.fileCommands().openFile(toQString(gamePath));
        EXPECT_EQ(snapshot(window), snapshot(fresh.window)) << seed;
    }
}

TEST_F(Commands, ACancelledOrFailedOpenLeavesTheGameOpenAndEditable)
{
    // The game is opened through the dialog, not through open(). savedChanges still works below,
    // because its reference is a default GameFile, equal to the one written here.
    expectFileDialog(sandbox.write(gamePath, GameFile().bytes()));
    click("Toolbar1(1)");
    const QStringList before = snapshot(window);

    // The dialog has to start at the open file. Rejecting it must then change nothing.
    expectDialog([&](QDialog& dialog) {
        const auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.selectedFiles().value(0), toQString(gamePath));
        EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFile);
        EXPECT_THAT(files.nameFilters(),
                    testing::ElementsAre("ORQ 2 saved games (*.orq) (*.orq)", "All files (*.*) (*)"));
        dialog.reject();
    });
    trigger("mnuOpen");
    // Two answers for one command: the first picks the file, the second closes the error about it.
    expectFileDialog(sandbox.write("bad.orq", hex("01 02 03 04 05 06")));
    expectError(HasSubstr("not an ORQ 2 saved game"));
    trigger("mnuOpen");

    EXPECT_EQ(snapshot(window), before);
    expectCurrentFile(gamePath);
    click("chkInventory(3)");
    EXPECT_EQ(savedChanges(), (Changes{{inventory(3), 1}}));
}

TEST_F(Commands, EverySaveKeepsTheFileThatItReplaces)
{
    GameFile game;
    open(game);
    std::vector<Bytes> versions;
    for (int slot = 3; slot < 8; ++slot) { // Several within one second, which all draw the same number first.
        // These are the bytes that the next save replaces. setWord changes `game` itself, so each
        // round adds the version saved by the one before.
        versions.push_back(game.bytes());
        click(QString("chkInventory(%1)").arg(slot));
        click("Toolbar1(3)");
        EXPECT_EQ(readFile(gamePath), game.setWord(inventory(slot), 1).bytes());
    }
    EXPECT_THAT(backupsOf("game.orq"), testing::UnorderedElementsAreArray(versions));
}

TEST_F(Commands, AHeldShortcutSavesOnce)
{
    open({});
    for (const unsigned presses : {1, 2}) {
        // One real press and two automatic repeats, as from a key held down. Only the first may
        // save, so the number of backups equals the number of passes.
        for (const bool isRepeat : {false, true, true})
            QTest::simulateEvent(&window, true, Qt::Key_S, Qt::ControlModifier, {}, isRepeat);
        QTest::keyRelease(&window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(backupsOf("game.orq").size(), presses);
    }
}

TEST_F(Commands, SaveAsMakesTheChosenFileTheOpenOne)
{
    open({});
    expectCancelledDialog();
    trigger("mnuSaveAs");
    expectCurrentFile(gamePath);

    // The name checks that characters outside ASCII survive the dialog, the title and the file
    // system. As the file is new, no backup may appear.
    const fs::path copy = sandbox / u8"копия.orq";
    expectFileDialog(copy);
    click("Toolbar1(4)");
    expectCurrentFile(copy);
    EXPECT_THAT(backupsOf("копия.orq"), testing::IsEmpty());
    // An edit and a plain save must now reach the copy and leave the first file as it was.
    click("chkInventory(0)");
    trigger("mnuSave");
    EXPECT_EQ(readFile(copy), GameFile().setWord(inventory(0), 1).bytes());
    EXPECT_EQ(readFile(gamePath), GameFile().bytes());

    // Choosing an existing file keeps its old bytes as a backup, even if they are no saved game.
    // Only one dialog is expected, so a question about overwriting would fail the test.
    expectFileDialog(sandbox.write("other.orq", hex("01 02")));
    trigger("mnuSaveAs");
    EXPECT_THAT(backupsOf("other.orq"), UnorderedElementsAre(hex("01 02")));
}

TEST_F(Commands, AFailedSaveAsSaysSoAndKeepsTheOpenFile)
{
    open({});
    // The folder does not exist, so the write fails after the name has been accepted.
    expectFileDialog(sandbox / "nowhere" / "new.orq");
    expectError(AllOf(HasSubstr("new.orq"), HasSubstr("No such file")));
    trigger("mnuSaveAs");
    expectCurrentFile(gamePath);
}

#ifndef _WIN32
TEST_F(Commands, AFailedSavePutsTheEarlierFileBack)
{
    open({});
    click("chkInventory(0)");
    expectError(AllOf(HasSubstr("game.orq"), HasSubstr("File too large")));
    {
        // The limit makes the write break off partway. The block lifts it again before the file is
        // read and checked.
        const FileSizeLimit limit(smallestPayload + 1);
        trigger("mnuSave");
    }
    EXPECT_EQ(readFile(gamePath), GameFile().bytes());
    EXPECT_THAT(backupsOf("game.orq"), testing::IsEmpty());
}

TEST_F(Commands, AFileThatCannotBeMovedAsideIsNotWrittenOver)
{
    // A suffix such as .12345678.BAK takes 13 characters, and 250 + 13 exceeds the 255 that common
    // file systems allow for a name.
    const fs::path longest = sandbox.write(std::string(250, 'n'), GameFile().bytes()); // No room for the suffix.
    window.fileCommands().openFile(toQString(longest));
    click("chkInventory(0)");
    expectError(HasSubstr("cannot be moved aside"));
    trigger("mnuSave");
    EXPECT_EQ(readFile(longest), GameFile().bytes());
}
#endif

TEST_F(Commands, ABackupThatCannotBePutBackIsNamed)
{
    const auto failAndBlockTheName = [&] {
        // Possible only because the file has already been moved aside. The folder now occupies its
        // name, so the backup cannot return there, and the message must give both the cause and
        // the place of the backup.
        fs::create_directory(gamePath);
        throw std::runtime_error("the cause");
    };
    EXPECT_THAT([&] { replaceKeepingBackup(toQString(sandbox.write(gamePath, hex("01"))), failAndBlockTheName); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("the cause"), HasSubstr(".BAK"))));
    EXPECT_THAT(backupsOf("game.orq"), UnorderedElementsAre(hex("01")));
}

} // namespace
} // namespace orq::test
