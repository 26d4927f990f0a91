// Small helpers for windows whose controls have fixed places, in device-independent pixels.
#pragma once

#include <QLabel>

namespace orq {

/// "chkInventory(7)"
inline QString indexed(const char* name, qsizetype index)
{
    return QString("%1(%2)").arg(name).arg(index);
}

template <typename Object>
Object* named(Object* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}

template <typename Widget>
Widget* place(Widget* widget, const QString& name, QRect area)
{
    widget->setGeometry(area);
    return named(widget, name);
}

/// A static text. It also names `control`, if there is one, for screen readers.
inline QLabel* addCaption(QWidget* parent, const QString& text, QRect area, QWidget* control = nullptr)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(area);
    if (control)
        control->setAccessibleName(text);
    return label;
}

inline void fill(QWidget* widget, QPalette::ColorRole background)
{
    widget->setBackgroundRole(background);
    widget->setAutoFillBackground(true);
}

inline void setColour(QWidget* widget, QPalette::ColorRole role, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

/// For controls that stand on QPalette::Base. Styles outline them in a darker shade of QPalette::Window, which in a
/// dark palette is much the same as that background: an unticked box would vanish.
inline void keepOutlinesVisible(QWidget* container)
{
    if (container->palette().base().color().lightness() < 128)
        setColour(container, QPalette::Window, QColor(150, 150, 150));
}

/// A plain grey frame. At 150% the style's own would lose its sides.
inline void outline(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setForegroundRole(QPalette::WindowText);
    setColour(frame, QPalette::WindowText, Qt::gray);
}

inline void setBold(QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace orq
