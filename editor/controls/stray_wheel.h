#pragma once

#include <QEvent>
#include <QWidget>

namespace orq {

/// A wheel that merely passes over a control must not edit it. This keeps the wheel from its parent unless that has
/// the focus.
class StrayWheelFilter : public QObject {
public:
    explicit StrayWheelFilter(QWidget* control) : QObject(control) { control->installEventFilter(this); }

    bool eventFilter(QObject* control, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(control)->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

} // namespace orq
