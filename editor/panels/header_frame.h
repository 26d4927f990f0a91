#pragma once

#include "editor/panels/panel.h"

class QCheckBox;
class QLineEdit;

namespace orq {

class DropDownList;

/// What stands in front of the payload: the name, the area, and whether the file is compressed.
class frmArea : public Panel {
public:
    frmArea(mdlSavedGames& gameStore, QWidget* parent);

    void fillLists() override;

private:
    void showState() override;
    void showArea(int code);

    void AddIslands();
    void PrepareAreaCombo();
    void AddAreas();
    void GetAreaCode();

    QLineEdit* txtName;
    DropDownList* cmbIsland;
    DropDownList* cmbArea;
    QCheckBox* chkCompression;
};

} // namespace orq
