/*
 * Loads named pictures from the embedded resources and builds the names of the inventory slots.
 * Painting goes through fitted, which rescales a picture to the device's pixel ratio and keeps the
 * result in the shared QPixmapCache. Icons skip that cache: they take both stored scales and leave
 * the choice to QIcon.
 */
#include "editor/art.h"

#include "savegame/saved_game.h"

#include <QPainter>
#include <QPixmapCache>

namespace orq::art {
namespace {

QPixmap load(const QString& name, int scale)
{
    QPixmap pixmap(":/art/" + name + (scale == 1 ? ".png" : "@2x.png"));
    Q_ASSERT(!pixmap.isNull());
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

/// With exactly one pixel for each pixel of the screen.
QPixmap fitted(const QString& name, qreal ratio)
{
    // The ratio is part of the key, so screens with different ratios keep separate entries.
    const QString key = name + '*' + QString::number(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const int scale = ratio > 1 ? 2 : 1;
        pixmap = load(name, scale);
        // At ratio 1.5 the @2x picture is used, and one stored 128 pixels wide shrinks to 128 *
        // 1.5 / 2 = 96.
        pixmap = pixmap.scaled(pixmap.size() * ratio / scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

/// The variants for magic levels 1 to 4: first those of the weapon, then those of the other object.
QString chkCurWeapon(int index)
{
    return QString("slot-%1-level-%2").arg(index < 4 ? slot::magicWeapon : slot::magicObject).arg(index % 4 + 1);
}

} // namespace

void paint(QPainter& painter, QPoint topLeft, const QString& name)
{
    painter.drawPixmap(topLeft, fitted(name, painter.device()->devicePixelRatio()));
}

QIcon icon(std::initializer_list<QString> names)
{
    QIcon result;
    for (const QString& name : names)
        for (const int scale : {1, 2})
            result.addPixmap(load(name, scale));
    return result;
}

QString inventorySlot(int index, int magicLevel)
{
    // Levels outside 1 to 4 count as 1, so chkCurWeapon receives 0 to 3 for the weapon and 4 to 7
    // for the other object.
    const int level = magicLevel >= 1 && magicLevel <= 4 ? magicLevel : 1;
    switch (index) {
    case slot::magicWeapon:
        return chkCurWeapon(level - 1);
    case slot::magicObject:
        return chkCurWeapon(level + 3);
    case slot::pistoLaser:
        return pistoLaser(0);
    default:
        return QString("slot-%1").arg(index);
    }
}

QString pistoLaser(int level)
{
    return QString("slot-9-level-%1").arg(level);
}

} // namespace orq::art
