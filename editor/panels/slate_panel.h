#pragma once

#include "editor/controls/counter_bar.h"
#include "editor/panels/panel.h"

class QListWidget;

namespace orq {

/// Which images the Magic Slate holds, and which of them is the current one.
class frmSlate : public Panel {
public:
    frmSlate(mdlSavedGames& gameStore, QWidget* parent);

    void fillLists() override;

private:
    void showState() override;
    void showCurrentImage();
    void rebuildSlate();

    SlateInfo& slate() const { return store.game.Slate; }
    int lastImage() const;

    QListWidget* lstSlate;
    CounterBar currentImage_;
};

} // namespace orq
