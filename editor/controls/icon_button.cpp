/*
 * Paints a checkable picture button by hand, and lets several of them act as options that exclude
 * each other. Mouse, keys and code meet in the checked state: when it turns on, the toggled signal
 * makes OptionGroup clear the other options and then report the number. Painting reads that state,
 * the hover and the focus afresh.
 */
#include "editor/controls/icon_button.h"

#include "editor/art.h"

#include <QKeyEvent>
#include <QPainter>

namespace orq {
namespace {

constexpr int pictureSize = 32;
constexpr qreal cornerRadius = 4;
constexpr qreal disabledOpacity = 0.55;

// A share of 0 gives the base and 1 the tint; 0.4 takes a channel from 0.2 to 0.52 when the tint
// has 1.
QColor blend(const QColor& base, const QColor& tint, float share)
{
    const auto mix = [share](float from, float to) { return from + (to - from) * share; };
    return QColor::fromRgbF(mix(base.redF(), tint.redF()), mix(base.greenF(), tint.greenF()),
                            mix(base.blueF(), tint.blueF()));
}

} // namespace

IconButton::IconButton(QString picture, const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture))
{
    setCheckable(true);
    setAccessibleName(accessibleName);
    // Has Qt repaint when the pointer enters or leaves, which keeps the hover tint current.
    setAttribute(Qt::WA_Hover);
}

void IconButton::setPicture(const QString& picture)
{
    picture_ = picture;
    update();
}

void IconButton::nextCheckState()
{
    // An option that is pressed again stays checked, so a click cannot leave its group empty.
    setChecked(isOption_ || !isChecked());
}

/// Left to Qt the arrows would wander on into lists and bars, where the next press changes the game.
void IconButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up)
        stepToNeighbour(-1);
    else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down)
        stepToNeighbour(1);
    else
        QAbstractButton::keyPressEvent(event);
}

void IconButton::stepToNeighbour(int direction)
{
    auto buttons = parentWidget()->findChildren<IconButton*>(Qt::FindDirectChildrenOnly);
    buttons.removeIf([](const IconButton* button) { return !button->isEnabled(); });
    // Past either end the button stands in for itself: the focus stays, and a menu item is clicked
    // again.
    IconButton* neighbour = buttons.value(buttons.indexOf(this) + direction, this);
    // With this reason Qt marks the window as driven by the keyboard, which the dotted frame in
    // paintEvent waits for.
    neighbour->setFocus(Qt::TabFocusReason);
    if (neighbour->isMenuItem())
        neighbour->click();
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
    paintFace(painter);

    const int textHeight = text().isEmpty() ? 0 : fontMetrics().height() + 2;
    // At the usual 42 by 42 without text, both margins come to 5.
    const QPoint topLeft((width() - pictureSize) / 2, (height() - pictureSize - textHeight) / 2);
    art::paint(painter, topLeft, picture_);
    painter.setPen(palette().buttonText().color());
    painter.drawText(QRect(0, topLeft.y() + pictureSize, width(), textHeight), Qt::AlignHCenter | Qt::AlignBottom,
                     text());

    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(palette().buttonText(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void IconButton::paintFace(QPainter& painter) const
{
    const bool pressed = isChecked() || isDown();
    const bool hovered = isEnabled() && underMouse();
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor face = palette().color(QPalette::Active, QPalette::Button);
    if (isMenuItem()) {
        if (pressed || hovered)
            painter.fillRect(rect(), blend(face, accent, pressed ? 0.4F : 0.15F));
        return;
    }

    const QColor edge = pressed || hovered ? accent : blend(face, palette().buttonText().color(), 0.3F);
    const qreal edgeWidth = pressed ? 2 : 1;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, edgeWidth));
    painter.setBrush(blend(face, accent, pressed ? 0.65F : 0));
    // The pen straddles its path, so the path moves in by half the pen's width: 1 pixel for an
    // edge of 2.
    painter.drawRoundedRect(QRectF(rect()) - QMarginsF(0.5, 0.5, 0.5, 0.5) * edgeWidth, cornerRadius, cornerRadius);
}

void OptionGroup::add(int index, IconButton* option)
{
    options_[index] = option;
    option->isOption_ = true;
    connect(option, &IconButton::toggled, this, [this, index](bool checked) {
        if (!checked)
            return;
        // Clears the others before the signal goes out. This option is checked already, so the
        // nested call does not come back here.
        select(index);
        emit selected(index);
    });
}

void OptionGroup::select(int index)
{
    // An option whose state does not change emits nothing, but one that turns on is reported, even
    // when code selects it.
    for (const auto& [key, option] : options_)
        option->setChecked(key == index);
}

} // namespace orq
