#pragma once

#include "editor/art.h"

#include <QPainter>
#include <QWidget>

namespace orq {

/// Shows one of the program's pictures, unscaled, from its top-left corner.
class PictureBox : public QWidget {
public:
    PictureBox(QString picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        art::paint(painter, {}, picture_);
    }

private:
    QString picture_;
};

} // namespace orq
