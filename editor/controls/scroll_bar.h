#pragma once

#include <QScrollBar>

namespace orq {

/// A scroll bar used to set a number from 0 to a maximum. It takes the keyboard focus, and shows that it has it.
class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    enum Direction { Rightwards, Downwards, Upwards };

    ScrollBar(Direction direction, int largeChange, QWidget* parent);

    int number() const { return sign_ * value(); }

    /// A number out of range leaves the bar at its nearer end. Emits changed() if the bar moves.
    void setNumber(int number) { setValue(sign_ * number); }

    /// Emits nothing, even if the thumb has to give way.
    void setMax(int max);

signals:
    /// After the arrows, the track, the keys or code, and at every step of a drag.
    void changed(int number);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void initStyleOption(QStyleOptionSlider* option) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A bar that rises holds its number negated: an inverted QScrollBar would run its arrows the wrong way.
    int sign_;
};

} // namespace orq
