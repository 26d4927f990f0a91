#pragma once

#include "editor/controls/modal_dialog.h"
#include "savegame/store.h"

namespace orq {

/// Edits the flags of one area in the store's CurHolomapFlags. Only OK writes them into the game.
class frmHolomapFlags : public ModalDialog {
public:
    frmHolomapFlags(mdlSavedGames& store, int area, QWidget* owner);

    const int CurrentArea;
};

} // namespace orq
