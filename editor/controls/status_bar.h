#pragma once

#include <QPainter>
#include <QStatusBar>

namespace orq {

/// One text over the whole width; a long path loses its middle rather than its file name.
/// Place it as an ordinary child: as a QMainWindow's own status bar it would be cleared whenever a menu is hovered.
class StatusBar : public QStatusBar {
public:
    explicit StatusBar(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.fillRect(0, 0, width(), 1, palette().mid());
        painter.setPen(palette().windowText().color());
        const QRect area = rect().adjusted(8, 1, -8, 0);
        painter.drawText(area, Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(currentMessage(), Qt::ElideMiddle, area.width()));
    }
};

} // namespace orq
