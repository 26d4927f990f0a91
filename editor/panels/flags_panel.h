#pragma once

#include "editor/controls/icon_button.h"
#include "editor/panels/panel.h"

namespace orq {

/// Four flags, and the hero's current weapon.
class frmFlags : public Panel {
public:
    frmFlags(mdlSavedGames& gameStore, QWidget* parent);

    /// Enables the weapons that the hero can use and gives them their pictures. The selection stays as it is.
    void showPossibleWeapons();

private:
    void showState() override;

    OptionGroup optCurWeapon;
};

} // namespace orq
