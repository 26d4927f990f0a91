#pragma once

#include "editor/file_commands.h"

#include <QMainWindow>

#include <array>

namespace orq {

class Panel;
class StatusBar;
class VerticalMenu;

/// Assembles the menus, the bars and the panels, and connects the few links between them.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(mdlSavedGames& store);

    FileCommands& fileCommands() { return fileCommands_; }

private:
    void createMenus();
    void createToolbar();
    void createFrame();
    void createPanels();
    void Load();

    void showOpenedGame();
    void showFileName(const QString& path);
    void showPanel(int item);
    void showAbout();

    mdlSavedGames& store_;
    FileCommands fileCommands_;
    QWidget* client_;

    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuAbout = nullptr;
    StatusBar* StatusBar1 = nullptr;
    VerticalMenu* VerticalMenu1 = nullptr;
    QWidget* imgTitle = nullptr;

    Panel* header_ = nullptr;
    std::array<Panel*, 6> panels_{}; ///< In the order of the vertical menu.
};

} // namespace orq
