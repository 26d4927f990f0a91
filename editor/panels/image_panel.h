/*
 * Declares the panel that carries one image between the palette indices in the game, the picture
 * shown in its box and picture files on disk.
 */
#pragma once

#include "editor/controls/file_dialog.h"
#include "editor/panels/panel.h"

class QListWidget;

namespace orq {

class ImageBox;

/// The saved-game image, with its export and import.
class frmImage : public Panel {
public:
    frmImage(mdlSavedGames& gameStore, QWidget* parent);

    void fillLists() override;

private:
    void showState() override;
    void applyZoom(const QString& zoom);
    QImage DrawImage() const;
    void storeShownPicture();
    void importPicture();
    void exportPicture();

    QListWidget* lstZoom;
    ImageBox* picImage;
    FileDialog CommonDialog2;
};

} // namespace orq
