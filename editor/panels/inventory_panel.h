#pragma once

#include "editor/controls/icon_button.h"
#include "editor/panels/panel.h"

#include <array>

namespace orq {

/// The forty inventory slots, the PistoLaser/Crystal level and the second-level objects.
class frmInventory : public Panel {
    Q_OBJECT

public:
    frmInventory(mdlSavedGames& gameStore, QWidget* parent);

    /// Ticks the box of a slot that holds at least 1, and unticks it otherwise.
    void showSlot(int index);

    /// Gives two slots the pictures of the present magic level.
    void showMagicLevel();

signals:
    void weaponsAffected();

private:
    void createSlots();
    void createLevels();
    void createSecondLevelObjects();
    void addRowCaption(int row, const QString& text);
    void showState() override;

    std::array<IconButton*, field::Inventory.count> chkInventory{};
    OptionGroup optZarnon;
};

} // namespace orq
