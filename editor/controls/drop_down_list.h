#pragma once

#include <QComboBox>

namespace orq {

/// A list to pick from, in which having no selection is an ordinary state.
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent);

    /// Replaces the rows, selects none and emits nothing.
    void setRows(const QStringList& rows);

    /// Opens wide enough for the longest row.
    void showPopup() override;

signals:
    /// Another row has been selected, by the player or by code.
    void rowSelected(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orq
