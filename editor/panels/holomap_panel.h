#pragma once

#include "editor/panels/panel.h"

class QTableWidget;

namespace orq {

/// The holomap byte of every area but the demo scenes. An area's row in the list is its code.
class frmHolomap : public Panel {
public:
    frmHolomap(mdlSavedGames& gameStore, QWidget* parent);

    void fillLists() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showState() override;
    void showStatus(int area);
    void editFlags();

    QTableWidget* lstHolomap;
};

} // namespace orq
