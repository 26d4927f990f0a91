#pragma once

#include "editor/controls/placement.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace orq {

/// A dialog of fixed size with neither a default nor a cancel button: Enter presses only a button that has the focus.
class ModalDialog : public QDialog {
protected:
    ModalDialog(const char* name, const QString& title, QSize size, QWidget* owner)
        : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint)
    {
        setObjectName(name);
        setWindowTitle(title);
        setFixedSize(size);
    }

    QPushButton* addButton(const char* name, const QString& caption, QRect area)
    {
        QPushButton* button = place(new QPushButton(caption, this), name, area);
        button->setAutoDefault(false);
        return button;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            button->click();
    }
};

} // namespace orq
