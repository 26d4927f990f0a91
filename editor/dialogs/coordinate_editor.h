#pragma once

#include "editor/dialogs/coordinate_axis.h"
#include "savegame/saved_game.h"

#include <QPointer>

namespace orq {

/// A small window inside the main one that edits the hero's position. It reads the position when it is made, writes it
/// when the player closes it, and then deletes itself. Several may be open at once.
class frmCoordinates : public QWidget {
    Q_OBJECT

public:
    frmCoordinates(SavedGameData& gameData, QWidget* mainClient);
    ~frmCoordinates() override;

    void open();

    /// Closes without writing.
    void discard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeFocus();
    void placeMarkers();
    void writeAndClose();
    void Borders3D(const QWidget& control);

    SavedGameData& gameData_;
    QWidget* picBorder;
    QWidget* Shape1;
    QWidget* Shape2;
    CoordinateAxis x_;
    CoordinateAxis y_;
    CoordinateAxis z_;
    QPointer<QWidget> shadow_;
    QPointer<QWidget> formerFocus_;
};

} // namespace orq
