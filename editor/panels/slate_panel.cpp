/*
 * Edits which images are on the slate and which one is current. The game stores image codes while
 * the list works with rows; slateImages links the two by position. Any change of a tick makes
 * rebuildSlate() write all slots, the count and the current index anew, after which the bar gets
 * its new range.
 */
#include "editor/panels/slate_panel.h"

#include "editor/controls/placement.h"

#include <QListWidget>

#include <algorithm>

namespace orq {
namespace {

struct SlateImage {
    const char* text;
    int code;
};

// Entry r belongs to row r of the list, and the order here is also the order in which ticked codes
// are stored.
constexpr SlateImage slateImages[field::SlateImages.count] = {
    {"Map of the Sewers", 5},
    {"Map of the Dome of the Slate", 7},
    {"Map of Emerald Moon", 9},
    {"Dissection of Zeelich", 21},
    {"Plan of the Island CX building structure", 33},
};

constexpr int rowHeight = 22;

// Searches every slot, not just the first ImageCount, so a code that stands beyond the count still
// gets its tick.
bool holds(const SlateInfo& slate, int code)
{
    for (int slot = 0; slot < field::SlateImages.count; ++slot)
        if (slate.get(field::SlateImages(slot)) == code)
            return true;
    return false;
}

QString countedFromOne(int index)
{
    return QString::number(index + 1);
}

} // namespace

frmSlate::frmSlate(mdlSavedGames& gameStore, QWidget* parent)
    : Panel("frmSlate", "Magic Slate", gameStore, parent),
      lstSlate(place(new QListWidget(this), "lstSlate", {margin, contentTop + 18, contentWidth, 5 * rowHeight + 6})),
      currentImage_({"hsCImage", "lblCIMage", "Current image:", 16}, countedFromOne, this, {margin, 178}, contentWidth)
{
    addCaption(this, "Images on the Magic Slate:", {margin, contentTop, contentWidth, 16}, lstSlate);
    outline(lstSlate);

    // itemChanged also comes when showState() sets a tick. onEdit() holds it back then; otherwise
    // the slate would be rebuilt from a half-filled list.
    onEdit(lstSlate, &QListWidget::itemChanged, [this](QListWidgetItem*) { rebuildSlate(); });
    onEdit(currentImage_.bar(), &ScrollBar::changed, [this](int index) {
        currentImage_.showLabel(index);
        slate().set(field::CurrentImage, index);
    });
}

void frmSlate::fillLists()
{
    for (const SlateImage& image : slateImages) {
        auto* item = new QListWidgetItem(image.text, lstSlate);
        // An item shows a check box only once it has been given a check state.
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint({0, rowHeight});
    }
}

void frmSlate::showState()
{
    for (int row = 0; row < lstSlate->count(); ++row)
        lstSlate->item(row)->setCheckState(holds(slate(), slateImages[row].code) ? Qt::Checked : Qt::Unchecked);
    // Drops the current row along with the selection, so no row stays marked from the game before.
    lstSlate->selectionModel()->clear();
    showCurrentImage();
}

int frmSlate::lastImage() const
{
    // The index counts from 0: two images give 1. An empty slate gives 0 instead of -1.
    return std::max(slate().get(field::ImageCount) - 1, 0);
}

void frmSlate::showCurrentImage()
{
    currentImage_.show(slate().get(field::CurrentImage), lastImage());
}

/// From the ticks alone: the codes come to stand in list order, and unknown ones are dropped.
void frmSlate::rebuildSlate()
{
    // With rows 0 and 2 ticked, the slots become 5 and 9 followed by three empty ones, and the
    // count 2.
    int count = 0;
    for (int row = 0; row < lstSlate->count(); ++row)
        if (lstSlate->item(row)->checkState() == Qt::Checked)
            slate().set(field::SlateImages(count++), slateImages[row].code);
    for (int slot = count; slot < field::SlateImages.count; ++slot)
        slate().set(field::SlateImages(slot), emptySlateSlot);

    // The count has to be stored first, because lastImage() reads it back. With two images left, a
    // current index of 3 drops to 1.
    slate().set(field::ImageCount, count);
    slate().set(field::CurrentImage, std::min(slate().get(field::CurrentImage), lastImage()));
    showCurrentImage();
}

} // namespace orq
