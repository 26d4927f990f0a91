/*
 * Shows one area's holomap flags as check boxes in a modal dialog. The constructor loads the flags
 * into the store's working copy, each box then writes its ticks straight into that copy, and OK
 * hands the copy back to the game for the same area. Cancel leaves the game's own flags untouched.
 */
#include "editor/dialogs/holomap_flags_dialog.h"

#include <QCheckBox>

namespace orq {
namespace {

struct FlagBox {
    const char* name;
    const char* caption;
    bool HolomapEntryFlags::*flag;
    bool editable;
};

// A row that is not editable still shows its flag, and OK writes that flag back as it was read.
constexpr FlagBox flagBoxes[] = {
    {"chkActive", "&Active", &HolomapEntryFlags::Active, true},
    {"chkAskedAbout", "&Has been asked about", &HolomapEntryFlags::AskedAbout, true},
    {"chkOutside", "&Is outside", &HolomapEntryFlags::Outside, false},
};

} // namespace

frmHolomapFlags::frmHolomapFlags(mdlSavedGames& store, int area, QWidget* owner)
    : ModalDialog("frmHolomapFlags", QString("Holomap flags for area %1").arg(area), {330, 180}, owner),
      CurrentArea(area)
{
    // Areas count from 0 but the name table counts from 1, so area 0 has its name in row 1.
    const QString areaName = QString::fromUtf8(store.areas.AreaNames(area + 1));
    QLabel* heading =
        addCaption(this, QString("The holomap index for the are \"%1\" has the following flags:").arg(areaName),
                   {12, 10, 306, 44});
    heading->setWordWrap(true);

    store.CurHolomapFlags = store.GetHolomapFlags(area);
    for (int top = 60; const FlagBox& row : flagBoxes) {
        bool& flag = store.CurHolomapFlags.*row.flag;
        auto* box = place(new QCheckBox(row.caption, this), row.name, {24, top, 282, 20});
        box->setEnabled(row.editable);
        box->setChecked(flag);
        // The box is ticked before this connection is made, so the initial state does not count as
        // an edit. The captured reference leads to the store's copy, not to a local of the loop,
        // and so stays valid after the constructor returns.
        connect(box, &QCheckBox::toggled, this, [&flag](bool ticked) { flag = ticked; });
        top += 24;
    }

    connect(addButton("Command1", "OK", {80, 144, 81, 25}), &QPushButton::clicked, this, [this, &store] {
        store.SetHolomapFlags(CurrentArea, store.CurHolomapFlags);
        accept();
    });
    connect(addButton("Command2", "Cancel", {169, 144, 81, 25}), &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace orq
