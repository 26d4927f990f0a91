#pragma once

#include "editor/controls/file_dialog.h"
#include "savegame/store.h"

#include <QObject>

namespace orq {

/// Open, Save and Save As. They tell the player of every failure; a cancelled dialog changes nothing.
class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(mdlSavedGames& store, QWidget* window);

    void open();
    void save();
    void saveAs();

    /// Open without its dialog.
    void openFile(const QString& path);

signals:
    /// The store holds another game.
    void opened();
    void currentFileChanged(const QString& path);

private:
    bool saveTo(const QString& path);
    void setCurrentFile(const QString& path);

    mdlSavedGames& store_;
    QWidget* window_;
    FileDialog CommonDialog1;
    QString CurrentFileName;
};

} // namespace orq
