/*
 * Places the three widgets from one corner and a total width, and hands each number to the bar
 * directly and to the label through the format function.
 */
#include "editor/controls/counter_bar.h"

#include "editor/controls/placement.h"

namespace orq {
namespace {

constexpr int barHeight = 17;
constexpr int captionHeight = CounterBar::height - barHeight;
constexpr int labelWidth = 38;
constexpr int gap = 5;

} // namespace

CounterBar::CounterBar(const Design& design, Format format, QWidget* parent, QPoint topLeft, int width)
    : bar_(new ScrollBar(ScrollBar::Rightwards, design.largeChange, parent)), label_(new QLabel("000", parent)),
      format_(format)
{
    const int barTop = topLeft.y() + captionHeight;
    addCaption(parent, design.caption, {topLeft, QSize(width, captionHeight)}, bar_);
    // At width 200 the bar gets 200 - 38 - 5 = 157 pixels and the label starts at 162.
    place(bar_, design.barName, {topLeft.x(), barTop, width - labelWidth - gap, barHeight});
    place(label_, design.labelName, {topLeft.x() + width - labelWidth, barTop, labelWidth, barHeight});
    setBold(label_);
}

void CounterBar::show(int number, int max) const
{
    // The maximum goes first, so the bar receives the number with its new range already set.
    bar_->setMax(max);
    bar_->setNumber(number);
    showLabel(number);
}

} // namespace orq
