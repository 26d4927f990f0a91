/*
 * Shows four yes-or-no flags and a row of weapon buttons, of which one is the hero's current
 * weapon. Every button is registered under its inventory slot, so the number that a selection
 * reports goes into the game unchanged. Which buttons are enabled and how they look follows from
 * the inventory and from several levels, and is worked out anew whenever this panel is shown a
 * game or another panel changes one of those values.
 */
#include "editor/panels/flags_panel.h"

#include "editor/art.h"
#include "editor/controls/placement.h"

#include <QCheckBox>

#include <algorithm>

namespace orq {
namespace {

// A flag that is not editable appears as a disabled box, so its state can be seen but not changed.
struct Flag {
    const char* name;
    const char* caption;
    SavedGameData::Field field;
    bool editable;
};

// clang-format off
constexpr Flag flags[] = {
    {"chkRain",    "It's &raining",                       field::Raining,         true},
    {"chkInvFill", "&Fill inventory w/ lots of holomaps", field::InventoryFilled, false},
    {"chkTalk",    "You can &talk",                       field::CanTalk,         false},
    {"chkAttack",  "The &enemies attack you",             field::EnemiesAttack,   true},
};
// clang-format on

/// A weapon is known by its inventory slot. From left to right:
constexpr int weapons[] = {slot::magicWeapon, slot::darts, slot::blowtronWeapon, 22, 11, slot::pistoLaser, 10};

/// The one level at which the PistoLaser is a weapon.
constexpr int fullPistoLaser = 2;

} // namespace

frmFlags::frmFlags(mdlSavedGames& gameStore, QWidget* parent) : Panel("frmFlags", "Other flags", gameStore, parent)
{
    int top = contentTop;
    for (const Flag& flag : flags) {
        auto* box = place(new QCheckBox(flag.caption, this), flag.name, {margin, top, contentWidth, 20});
        box->setEnabled(flag.editable);
        bindFlag(box, flag.field);
        top += 28;
    }

    addCaption(this, "Current weapon:", {margin, top + 12, contentWidth, 16});
    for (int left = margin; const int weapon : weapons) {
        // Only a first picture for the three weapons whose look depends on the game;
        // showPossibleWeapons replaces it.
        const QString picture =
            weapon == slot::pistoLaser ? art::pistoLaser(fullPistoLaser) : art::inventorySlot(weapon);
        optCurWeapon.add(weapon,
                         place(new IconButton(picture, QString("Weapon in slot %1").arg(weapon), this),
                               indexed("optCurWeapon", weapon), {QPoint(left, top + 32), IconButton::usualSize}));
        left += 48;
    }
    onEdit(&optCurWeapon, &OptionGroup::selected, [this](int weapon) { gameData().set(field::CurrentWeapon, weapon); });
}

void frmFlags::showState()
{
    showPossibleWeapons();
    optCurWeapon.select(gameData().get(field::CurrentWeapon));
}

void frmFlags::showPossibleWeapons()
{
    const SavedGameData& game = gameData();
    const int level = game.get(field::ZarnonLevel);
    for (const int weapon : weapons) {
        const bool held = game.get(field::Inventory(weapon)) >= 1;
        // An amount of at least 1 counts as held. The PistoLaser also needs level 2 exactly, so at
        // level 1 it stays disabled even when it is in the inventory.
        optCurWeapon(weapon)->setEnabled(held && (weapon != slot::pistoLaser || level == fullPistoLaser));
    }
    optCurWeapon(slot::magicWeapon)->setPicture(art::inventorySlot(slot::magicWeapon, game.get(field::MagicLevel)));
    // Levels above 2 are drawn like level 2, so that no picture is requested beyond the last one
    // used here.
    optCurWeapon(slot::pistoLaser)->setPicture(art::pistoLaser(std::min(level, fullPistoLaser)));
    // Any value but 0 in the Blowtron field swaps the slot's usual picture for the other one.
    optCurWeapon(slot::blowtronWeapon)
        ->setPicture(game.get(field::Blowtron) != 0 ? "blowtron" : art::inventorySlot(slot::blowtronWeapon));
}

} // namespace orq
