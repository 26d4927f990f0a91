#pragma once

#include "editor/controls/scroll_bar.h"

#include <QLabel>

namespace orq {

/// A caption, a scroll bar below it, and the bar's number in bold beside that.
class CounterBar {
public:
    static constexpr int height = 33;

    struct Design {
        const char* barName;
        const char* labelName;
        const char* caption;
        int largeChange;
    };

    /// Turns a number into the label's text.
    using Format = QString (*)(int number);

    /// The three widgets belong to `parent`.
    CounterBar(const Design& design, Format format, QWidget* parent, QPoint topLeft, int width);

    ScrollBar* bar() const { return bar_; }

    /// The label tells the true number, also when the bar cannot reach it.
    void show(int number, int max) const;
    void showLabel(int number) const { label_->setText(format_(number)); }

private:
    ScrollBar* bar_;
    QLabel* label_;
    Format format_;
};

} // namespace orq
