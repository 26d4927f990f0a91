/*
 * Adapts QComboBox so that rowSelected carries only real rows, refilling the list stays silent,
 * the popup fits its rows, and long text is shortened in the closed field.
 */
#include "editor/controls/drop_down_list.h"

#include "editor/controls/access_keys.h"
#include "editor/controls/stray_wheel.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStylePainter>

namespace orq {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The filter installs itself and becomes a child of this widget, which deletes it, so no
    // pointer is kept.
    new StrayAccessKeyFilter(this);
    new StrayWheelFilter(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0)
            emit rowSelected(row);
    });
}

void DropDownList::setRows(const QStringList& rows)
{
    // Adding to an empty combo box selects row 0, which would otherwise be emitted as if the
    // player had chosen it.
    const QSignalBlocker silence(this);
    clear();
    addItems(rows);
    setCurrentIndex(-1);
}

void DropDownList::showPopup()
{
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

/// A row that is too long for the closed list ends in an ellipsis instead of half a letter.
void DropDownList::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Only the style option's text is shortened; the item itself keeps its full text.
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 2);

    QStylePainter painter(this);
    painter.setPen(palette().text().color());
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace orq
