/*
 * Builds a fixed box with picture, version and OK button, and recentres it whenever it is painted.
 */
#include "editor/dialogs/about_box.h"

#include "editor/controls/picture_box.h"
#include "editor/program.h"

#include <QScreen>

namespace orq {

frmAbout::frmAbout(QWidget* owner) : ModalDialog("frmAbout", QString("About ") + programTitle, {305, 209}, owner)
{
    place(new PictureBox("app", this), "Image1", {8, 8, 32, 32});
    QLabel* version = addCaption(this, QString("%1 version %2").arg(programTitle, programVersion), {56, 8, 201, 17});
    // A version text wider than 201 pixels widens its label instead of being cut off.
    version->setMinimumWidth(version->sizeHint().width());

    // Hidden, as this is no beta.
    QLabel* beta = addCaption(this, "beta", {256, 8, 41, 17});
    setBold(beta);
    setColour(beta, QPalette::WindowText, {192, 0, 0});
    beta->hide();

    connect(addButton("Command1", "OK", {120, 176, 81, 25}), &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::paintEvent(QPaintEvent*)
{
    const QRect whole = screen()->geometry();
    // The frame size includes the title bar. A frame 320 wide on a screen of 1920 leaves 1600, so
    // it starts 800 from the screen's left edge.
    const QSize spare = whole.size() - frameSize();
    const QPoint centred = whole.topLeft() + QPoint(spare.width() / 2, spare.height() / 2);
    if (pos() != centred)
        move(centred);
}

} // namespace orq
