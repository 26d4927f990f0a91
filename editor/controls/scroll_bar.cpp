#include "editor/controls/scroll_bar.h"

#include "editor/controls/stray_wheel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace orq {

ScrollBar::ScrollBar(Direction direction, int largeChange, QWidget* parent)
    : QScrollBar(direction == Rightwards ? Qt::Horizontal : Qt::Vertical, parent), sign_(direction == Upwards ? -1 : 1)
{
    setPageStep(largeChange);
    setFocusPolicy(Qt::StrongFocus);
    new StrayWheelFilter(this);
    connect(this, &QScrollBar::valueChanged, this, [this] { emit changed(number()); });
}

void ScrollBar::setMax(int max)
{
    const QSignalBlocker silence(this);
    setRange(std::min(0, sign_ * max), std::max(0, sign_ * max));
}

/// Some releases of Qt move a scroll bar's thumb against the Left and Right keys.
void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left)
        triggerAction(SliderSingleStepSub);
    else if (event->key() == Qt::Key_Right)
        triggerAction(SliderSingleStepAdd);
    else
        QScrollBar::keyPressEvent(event);
}

/// A dialog that opens while an arrow is held swallows the release, and the bar would go on counting behind it.
void ScrollBar::focusOutEvent(QFocusEvent* event)
{
    QMouseEvent release(QEvent::MouseButtonRelease, {}, {}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    mouseReleaseEvent(&release);
    QScrollBar::focusOutEvent(event);
}

/// The thumb marks a number, not a page, so it stays short however few numbers there are.
void ScrollBar::initStyleOption(QStyleOptionSlider* option) const
{
    QScrollBar::initStyleOption(option);
    option->pageStep = 0;
}

/// Styles draw a scroll bar as the quiet edge of something else. Standing alone it needs an outline and a clear thumb.
void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    QPainter painter(this);
    if (isEnabled() && minimum() < maximum()) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
        tint.setAlphaF(hasFocus() ? 0.9F : 0.55F);
        painter.fillRect(style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                         tint);
    }
    const QBrush& outline = hasFocus() ? palette().highlight() : palette().mid();
    painter.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace orq
