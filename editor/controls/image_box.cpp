/*
 * Flattens each picture onto the box's background once, when it is set, and copies the result
 * unscaled at every paint.
 */
#include "editor/controls/image_box.h"

#include <QPainter>

namespace orq {

ImageBox::ImageBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void ImageBox::setPicture(QImage picture)
{
    picture.setDevicePixelRatio(1); // Qt would halve a picture from a file called "name@2x".
    picture_ = QImage(picture.size(), QImage::Format_RGB32);
    picture_.fill(background());
    QPainter(&picture_).drawImage(0, 0, picture);
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Shadow));
    // Without the clip a larger picture would paint over the border's right and bottom edges.
    painter.setClipRect(contentsRect());
    painter.fillRect(contentsRect(), background());
    painter.drawImage(contentsRect().topLeft(), picture_);
}

} // namespace orq
