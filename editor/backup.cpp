/*
 * Replaces a file by renaming it to a free backup name, running the caller's write, and renaming
 * it back if that throws. After a successful write the backup stays. Where no regular file stands
 * at the path, write runs alone and its exceptions pass through unchanged.
 */
#include "editor/backup.h"

#include "editor/program.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTime>

#include <stdexcept>

namespace orq {
namespace {

/// A link that leads nowhere takes up its name too.
bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymbolicLink();
}

QString freeBackupName(const QString& path)
{
    QRandomGenerator random(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    // Saves within the same second start from the same seed and draw the same numbers, so this
    // loop is what moves past names already taken.
    for (;;) {
        const auto number = static_cast<int>(random.generateDouble() * 89999999 + 10000000);
        QString name = path + '.' + QString::number(number) + ".BAK";
        if (!isTaken(name))
            return name;
    }
}

std::runtime_error failure(const QString& text)
{
    return std::runtime_error(text.toStdString());
}

} // namespace

void replaceKeepingBackup(const QString& path, const std::function<void()>& write)
{
    if (!QFileInfo(path).isFile())
        return write();

    // QFile::rename never replaces a file, even one that has appeared since its name was found free.
    const QString backup = freeBackupName(path);
    if (QFile file(path); !file.rename(backup))
        throw failure(QString("Cannot save \"%1\", because the earlier file cannot be moved aside as a backup: %2")
                          .arg(shownPath(path), file.errorString()));
    try {
        write();
    } catch (const std::exception& error) {
        // This succeeds only while nothing stands at the path, so the restore depends on write
        // leaving no partial file there.
        if (QFile::rename(backup, path))
            throw failure(QString("%1\n\nThe earlier file is unchanged.").arg(error.what()));
        throw failure(QString("%1\n\nThe earlier file could not be put back. It is safe under the name \"%2\".")
                          .arg(error.what(), shownPath(backup)));
    }
}

} // namespace orq
