/*
 * Edits the inventory slots, the PistoLaser/Crystal level and the second-level objects through
 * icon buttons on a common grid. The constructor creates and connects the buttons; showState()
 * later sets them from the game. Edits go straight into the game. Those of a slot, the level or an
 * object marked as a weapon also emit weaponsAffected(), after the value is stored, so that
 * receivers find the new one.
 */
#include "editor/panels/inventory_panel.h"

#include "editor/art.h"
#include "editor/controls/placement.h"

#include <map>

namespace orq {
namespace {

// Forty slots in eight columns fill rows 0 to 4, and the two rows below follow from that. A change
// here moves them too.
constexpr int columns = 8;
constexpr int levelRow = 5;
constexpr int objectRow = 6;
// In the two lower rows the caption takes columns 0 to 2 and the buttons start at column 3. The
// five objects thus end at column 7, the last one.
constexpr int captionColumns = 3;
constexpr int levels = 3;

/// These slots hold a count, which only the Other data panel changes.
const std::map<int, const char*> countedSlots = {
    {slot::darts, "darts"},
    {slot::money, "Kashes/Zlitos"},
    {slot::penguins, "penguins"},
    {slot::gems, "gems"},
};

struct SecondLevelObject {
    const char* name;
    const char* picture;
    const char* description;
    SavedGameData::Field flag;
    // When set, a change of the object also emits weaponsAffected().
    bool isWeapon = false;
};

// clang-format off
constexpr SecondLevelObject secondLevelObjects[] = {
    {"chkToken",    "token",          "Token",          field::Token},
    {"chkSJetPack", "super-jet-pack", "Super jet-pack", field::SJetPack},
    {"chkBlowtron", "blowtron",       "Blowtron",       field::Blowtron, true},
    {"chkWTunic",   "tunic",          "Tunic",          field::WTunic},
    {"chkDKey",     "key",            "Key",            field::DKey},
};
// clang-format on

QRect cell(int row, int column)
{
    const int gapBelowSlots = row >= levelRow ? 12 : 0;
    // Row 1, column 2 lies at (111, 74); row 5, column 3 at (159, 270), with the gap of 12
    // included.
    return {QPoint(15 + 48 * column, 28 + 46 * row + gapBelowSlots), IconButton::usualSize};
}

} // namespace

frmInventory::frmInventory(mdlSavedGames& gameStore, QWidget* parent)
    : Panel("frmInventory", "Inventory", gameStore, parent)
{
    createSlots();
    createLevels();
    createSecondLevelObjects();
}

void frmInventory::createSlots()
{
    for (int index = 0; index < field::Inventory.count; ++index) {
        const bool isCounted = countedSlots.contains(index);
        QString description = QString("Inventory slot %1").arg(index);
        if (isCounted)
            description += QString(": ") + countedSlots.at(index);

        chkInventory[index] = place(new IconButton(art::inventorySlot(index), description, this),
                                    indexed("chkInventory", index), cell(index / columns, index % columns));
        chkInventory[index]->setEnabled(!isCounted);
        // A tick is stored as 1 or 0, which would destroy a count, so counted slots are left
        // unwritten. Their disabled boxes still toggle when showSlot() is called after a count has
        // gone from 1 to 0, say, and then the signal alone is sent.
        onEdit(chkInventory[index], &IconButton::toggled, [this, index, isCounted](bool ticked) {
            if (!isCounted)
                gameData().set(field::Inventory(index), ticked);
            emit weaponsAffected();
        });
    }
}

void frmInventory::createLevels()
{
    addRowCaption(levelRow, "PistoLaser/Crystal level:");
    for (int level = 0; level < levels; ++level) {
        auto* option = new IconButton(art::pistoLaser(level), QString("PistoLaser/Crystal level %1").arg(level), this);
        // The level doubles as the option's number, so what selected() delivers can be stored as
        // it is.
        optZarnon.add(level, place(option, indexed("optZarnon", level), cell(levelRow, captionColumns + level)));
    }
    onEdit(&optZarnon, &OptionGroup::selected, [this](int level) {
        gameData().set(field::ZarnonLevel, level);
        emit weaponsAffected();
    });
}

void frmInventory::createSecondLevelObjects()
{
    addRowCaption(objectRow, "Second-level objects:");
    for (int column = captionColumns; const SecondLevelObject& object : secondLevelObjects) {
        auto* box =
            place(new IconButton(object.picture, object.description, this), object.name, cell(objectRow, column++));
        bindFlag(box, object.flag);
        // Must come after bindFlag(): Qt runs handlers in the order of their connection, so the
        // flag is stored before the signal goes out.
        if (object.isWeapon)
            onEdit(box, &IconButton::toggled, [this](bool) { emit weaponsAffected(); });
    }
}

void frmInventory::addRowCaption(int row, const QString& text)
{
    // Uniting the first and the last caption cell gives a rectangle over all three.
    addCaption(this, text, cell(row, 0) | cell(row, captionColumns - 1))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmInventory::showState()
{
    for (int index = 0; index < field::Inventory.count; ++index)
        showSlot(index);
    showMagicLevel();
    optZarnon.select(gameData().get(field::ZarnonLevel));
}

void frmInventory::showSlot(int index)
{
    // A slot that holds 5 looks the same as one that holds 1. Outside showGame() a tick that
    // changes here also runs the handler from createSlots(). An index out of range throws
    // std::out_of_range.
    chkInventory.at(index)->setChecked(gameData().get(field::Inventory(index)) >= 1);
}

void frmInventory::showMagicLevel()
{
    // Nothing in this panel watches the magic level, so whoever changes it has to call this again.
    for (const int index : {slot::magicWeapon, slot::magicObject})
        chkInventory[index]->setPicture(art::inventorySlot(index, gameData().get(field::MagicLevel)));
}

} // namespace orq
