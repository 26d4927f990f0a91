#pragma once

#include <QKeyEvent>
#include <QWidget>

namespace orq {

/// An access key whose control is on a hidden panel reaches the focused control as an ordinary letter, and would edit
/// it. This keeps such keys from its parent.
class StrayAccessKeyFilter : public QObject {
public:
    explicit StrayAccessKeyFilter(QWidget* control) : QObject(control) { control->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // Alt together with Ctrl is AltGr, which does type.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        return (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier && !key.text().isEmpty();
    }
};

} // namespace orq
