#pragma once

#include "editor/controls/modal_dialog.h"

namespace orq {

class frmAbout : public ModalDialog {
public:
    explicit frmAbout(QWidget* owner);

protected:
    /// Every paint puts the box in the middle of the screen.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orq
