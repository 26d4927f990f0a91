/*
 * Lists the areas in a two-column table, each name beside its holomap byte. The rows are created
 * once by fillLists(); after that showState() rewrites the status cells from the game in the
 * store, and closing the edit dialog refreshes the one row it was opened for. Row numbers serve
 * directly as area codes, so rows must not be sorted, inserted or left out.
 */
#include "editor/panels/holomap_panel.h"

#include "editor/controls/placement.h"
#include "editor/dialogs/holomap_flags_dialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace orq {
namespace {

enum Column { Area, Status, Columns };

/// A list that always has one row selected: Qt's own would let Ctrl and a click take the selection away.
class RowList : public QTableWidget {
public:
    explicit RowList(QWidget* parent) : QTableWidget(parent)
    {
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        setEditTriggers(NoEditTriggers);
        // Tab leaves the list for the next control instead of going from cell to cell.
        setTabKeyNavigation(false);
        setShowGrid(false);
        setAlternatingRowColors(true);
        // Without the focus, Windows would give the selected row the grey of every second one.
        for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
            setColour(this, role, palette().color(QPalette::Active, role));
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(18);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        horizontalHeader()->setSectionsClickable(false);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setStretchLastSection(true);
    }

protected:
    /// In a table Home and End would stay within the row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        // In an empty table End asks for row -1, for which the model gives an invalid index.
        if (action == MoveHome || action == MoveEnd)
            return model()->index(action == MoveHome ? 0 : rowCount() - 1, Area);
        return QTableWidget::moveCursor(action, modifiers);
    }

    // The event and its modifier keys are ignored: whatever leads to a valid cell selects that
    // whole row in place of the old one. An invalid index, as from a click below the last row,
    // changes nothing.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent*) const override
    {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                               : QItemSelectionModel::NoUpdate;
    }
};

} // namespace

frmHolomap::frmHolomap(mdlSavedGames& gameStore, QWidget* parent)
    : Panel("frmHolomap", "Holomap data", gameStore, parent),
      lstHolomap(place(new RowList(this), "lstHolomap", {margin, contentTop + 18, contentWidth, 278}))
{
    addCaption(this, "Holomap data:", {margin, contentTop, contentWidth, 16}, lstHolomap);
    outline(lstHolomap);
    lstHolomap->setColumnCount(Columns);
    lstHolomap->setHorizontalHeaderLabels({"Area", "Status"});
    lstHolomap->setColumnWidth(Area, 320);
    lstHolomap->setColumnWidth(Status, 36);

    auto* cmdEditFlags =
        place(new QPushButton("&Edit..", this), "cmdEditFlags", {margin + contentWidth - 81, 333, 81, 25});
    connect(cmdEditFlags, &QPushButton::clicked, this, &frmHolomap::editFlags);
}

void frmHolomap::fillLists()
{
    // Codes 0 to 192 get a row each, since the demo scenes begin at 193.
    lstHolomap->setRowCount(firstDemoArea);
    for (int area = 0; area < firstDemoArea; ++area) {
        // Row 0 of the name table stays empty, so code 0 reads its row 1 and code 192 its row 193.
        // The list takes ownership of the items.
        lstHolomap->setItem(area, Area, new QTableWidgetItem(QString::fromUtf8(store.areas.AreaNames(area + 1))));
        // The empty item is needed: showStatus() writes through item(), which is null for a cell
        // that was never given one.
        lstHolomap->setItem(area, Status, new QTableWidgetItem);
    }
}

/// Long texts wrap. Measuring them all is slow, so it waits until somebody looks.
void frmHolomap::showEvent(QShowEvent*)
{
    lstHolomap->resizeRowsToContents();
}

void frmHolomap::showState()
{
    for (int area = 0; area < firstDemoArea; ++area)
        showStatus(area);
    // Gives editFlags() a current row to work on, and starts each newly shown game at the top.
    lstHolomap->setCurrentCell(0, Area);
    lstHolomap->scrollToTop();
}

void frmHolomap::showStatus(int area)
{
    lstHolomap->item(area, Status)->setText(QString::number(gameData().get(field::Holomap(area))));
}

void frmHolomap::editFlags()
{
    const int area = lstHolomap->currentRow();
    // exec() returns once the dialog is closed. Its result is not looked at: the cell is read from
    // the game again either way, so it shows whatever is stored by then.
    frmHolomapFlags(store, area, this).exec();
    showStatus(area);
}

} // namespace orq
