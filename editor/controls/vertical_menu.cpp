/*
 * Stacks a heading and a column of captioned icon buttons. The option group keeps the chosen item
 * marked, while clicks are reported straight from the buttons, so a click on the marked item
 * counts too.
 */
#include "editor/controls/vertical_menu.h"

#include "editor/controls/placement.h"

#include <QVBoxLayout>

namespace orq {

VerticalMenu::VerticalMenu(const QString& caption, QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    fill(this, QPalette::Button);

    auto* heading = new QLabel(caption);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFixedHeight(19);
    fill(heading, QPalette::Base);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(heading);
}

void VerticalMenu::setItems(std::initializer_list<Item> items)
{
    for (int number = 1; const Item& item : items) {
        auto* button = named(new IconButton(item.picture, item.caption, this), indexed("VerticalMenu1", number));
        button->setText(item.caption);
        // With their size hints ignored, the items share the height below the heading equally.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout()->addWidget(button);
        connect(button, &IconButton::clicked, this, [this, number] { emit MenuItemClick(1, number); });
        // The handler above has already copied the number, so the count may move on.
        items_.add(number++, button);
    }
}

} // namespace orq
