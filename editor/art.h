// The embedded pictures. They go by name, and are decoded only when something shows them.
#pragma once

#include <QIcon>
#include <QString>

class QPainter;

namespace orq::art {

/// Paints at the picture's own size, as sharp as the screen allows.
void paint(QPainter& painter, QPoint topLeft, const QString& name);

/// One icon from pictures of different sizes.
QIcon icon(std::initializer_list<QString> names);

/// The picture of an inventory slot. Two of them change with the magic level.
QString inventorySlot(int index, int magicLevel = 1);

QString pistoLaser(int level);

} // namespace orq::art
