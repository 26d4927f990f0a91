#pragma once

#include <QFrame>
#include <QImage>

namespace orq {

/// Shows a picture inside a thin border: from the top-left corner, cut off where it does not fit, and never smoothed.
class ImageBox : public QFrame {
public:
    explicit ImageBox(QWidget* parent);

    /// At its own size, and opaque: the box's background has come through wherever it was not.
    const QImage& picture() const { return picture_; }
    void setPicture(QImage picture);

    /// What the box shows there: the picture, or the background beside it.
    QRgb colourAt(QPoint pixel) const { return picture_.valid(pixel) ? picture_.pixel(pixel) : background().rgb(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background() const { return palette().color(QPalette::Inactive, QPalette::Mid); }

    QImage picture_;
};

} // namespace orq
