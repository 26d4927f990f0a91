#pragma once

#include "editor/controls/counter_bar.h"
#include "editor/panels/panel.h"

namespace orq {

class DropDownList;

/// The thirteen counters, the hero's behaviour, and the way to the coordinate editor.
class frmData : public Panel {
    Q_OBJECT

public:
    frmData(mdlSavedGames& gameStore, QWidget* parent);

    void fillLists() override;

signals:
    void countChanged(int inventorySlot);
    void magicLevelChanged();
    void positionRequested();

private:
    void createCounters(int first, int last, int left);
    void showState() override;
    int maxOf(int counter) const;
    void storeCounter(int counter);

    std::vector<CounterBar> bars_;
    DropDownList* cmbBehavior = nullptr;
};

} // namespace orq
