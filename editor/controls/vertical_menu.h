#pragma once

#include "editor/controls/icon_button.h"

#include <QFrame>

namespace orq {

/// A captioned column of items with pictures, numbered from 1.
class VerticalMenu : public QFrame {
    Q_OBJECT

public:
    struct Item {
        const char* caption;
        const char* picture;
    };

    VerticalMenu(const QString& caption, QWidget* parent);

    void setItems(std::initializer_list<Item> items);

    /// Marks an item without reporting a click.
    void setCurrentItem(int item) { items_.select(item); }

signals:
    /// There is one group, so `menu` is always 1.
    void MenuItemClick(int menu, int item);

private:
    OptionGroup items_;
};

} // namespace orq
