/*
 * Runs the loading and saving of games between the file dialogs and the store. Opening and Save As
 * both end in setCurrentFile, which remembers the path that a later Save writes to and announces
 * it. Both ways of saving go through saveTo, which turns exceptions into a message and a false
 * result.
 */
#include "editor/file_commands.h"

#include "editor/backup.h"
#include "editor/program.h"

#include <QFile>

namespace orq {
namespace {

constexpr char savedGameFilter[] = "ORQ 2 saved games (*.orq)|*.orq|All files (*.*)|*.*";

std::filesystem::path toPath(const QString& path)
{
    return QFile(path).filesystemFileName();
}

} // namespace

FileCommands::FileCommands(mdlSavedGames& store, QWidget* window)
    : store_(store), window_(window), CommonDialog1("CommonDialog1", window)
{
}

void FileCommands::open()
{
    if (const auto path = CommonDialog1.ShowOpen(savedGameFilter))
        openFile(*path);
}

void FileCommands::openFile(const QString& path)
{
    // A result of 0 means that no game was loaded, so the former path stays and neither signal
    // goes out.
    if (store_.LoadORQ2SavedGame(toPath(path)) == 0)
        return;
    // Listeners show the new game first and its path second.
    emit opened();
    setCurrentFile(path);
}

void FileCommands::save()
{
    saveTo(CurrentFileName);
}

void FileCommands::saveAs()
{
    // Nothing is lost by choosing an existing file, since it becomes a backup.
    const auto path = CommonDialog1.ShowSave(savedGameFilter, FileDialog::ReplaceSilently);
    // The path is adopted only after a successful write, so after a failure Save still goes to the
    // former file.
    if (path && saveTo(*path))
        setCurrentFile(*path);
}

bool FileCommands::saveTo(const QString& path)
{
    try {
        replaceKeepingBackup(path, [&] { store_.SaveORQ2SavedGame(toPath(path)); });
        return true;
    } catch (const std::exception& error) {
        showError(window_, error.what());
        return false;
    }
}

void FileCommands::setCurrentFile(const QString& path)
{
    CurrentFileName = path;
    emit currentFileChanged(path);
}

} // namespace orq
