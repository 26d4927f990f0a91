#pragma once

#include "editor/main_window.h"
#include "savegame/store.h"

namespace orq {

/// Gives the application the editor's font and icon. Call it before the first window is made.
void applyLook();

/// Where the compression library was built or installed together with this program.
std::filesystem::path installedLibrary();

/// The whole program: the store, and the window on it.
struct Editor {
    explicit Editor(const std::filesystem::path& library);

    mdlSavedGames store;
    frmMain window;
};

} // namespace orq
