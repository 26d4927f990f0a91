#pragma once

#include "editor/controls/scroll_bar.h"

#include <QLineEdit>

namespace orq {

inline constexpr int maxCoordinate = 32767;

/// One coordinate being edited: a text box and a scroll bar that follow each other.
/// The bar cannot hold a negative coordinate. Such a one shows in the box, and stands until the player changes it.
class CoordinateAxis : public QObject {
public:
    CoordinateAxis(QLineEdit* box, ScrollBar* bar, int stored);

    /// What the bar holds, and so where the marker belongs.
    int position() const { return bar_->number(); }
    ScrollBar* bar() const { return bar_; }

    void lock();

    /// Takes in whatever was pasted or deleted, and returns the coordinate to store.
    int finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keepsNegative() const;
    void apply();
    void showNumber(int number);

    QLineEdit* box_;
    ScrollBar* bar_;
    int stored_;
};

} // namespace orq
