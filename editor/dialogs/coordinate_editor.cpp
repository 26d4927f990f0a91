#include "editor/dialogs/coordinate_editor.h"

#include "editor/controls/picture_box.h"
#include "editor/controls/placement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace orq {
namespace {

/// A Y of this value cannot be changed.
constexpr int lockedY = -256;
constexpr int largeChange = 256;

struct AxisDesign {
    const char* caption;
    const char* boxName;
    int boxTop;
    const char* barName;
    ScrollBar::Direction direction;
    QRect barArea;
};

constexpr AxisDesign xDesign{"X:", "txtX", 8, "hsX", ScrollBar::Rightwards, {96, 140, 132, 17}};
constexpr AxisDesign yDesign{"Y:", "txtY", 32, "vsY", ScrollBar::Downwards, {228, 8, 17, 132}};
constexpr AxisDesign zDesign{"Z:", "txtZ", 56, "vsZ", ScrollBar::Upwards, {281, 8, 17, 132}};

CoordinateAxis createAxis(const AxisDesign& design, int stored, QWidget* parent)
{
    auto* box = place(new QLineEdit(parent), design.boxName, {24, design.boxTop, 49, 19});
    auto* bar = place(new ScrollBar(design.direction, largeChange, parent), design.barName, design.barArea);
    addCaption(parent, design.caption, {8, design.boxTop, 16, 19}, box);
    bar->setAccessibleName(design.caption);
    return {box, bar, stored};
}

/// Makes a sunken picture and returns the marker on it.
QWidget* createChart(const char* name, const char* picture, QRect area, const char* markerName, QWidget* parent)
{
    auto* frame = place(new QFrame(parent), name, area);
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* chart = new PictureBox(picture, frame);
    chart->setGeometry(frame->contentsRect());

    auto* marker = place(new QWidget(chart), markerName, {0, 0, 2, 2});
    setColour(marker, QPalette::Window, Qt::blue);
    fill(marker, QPalette::Window);
    return marker;
}

} // namespace

frmCoordinates::frmCoordinates(SavedGameData& gameData, QWidget* mainClient)
    : QWidget(mainClient), gameData_(gameData), picBorder(place(new QWidget(this), "picBorder", {2, 1, 310, 167})),
      Shape1(createChart("picXY", "map", {96, 8, 133, 133}, "Shape1", picBorder)),
      Shape2(createChart("picZ", "strip", {256, 8, 26, 133}, "Shape2", picBorder)),
      x_(createAxis(xDesign, gameData.get(field::PosX), picBorder)),
      y_(createAxis(yDesign, gameData.get(field::PosY), picBorder)),
      z_(createAxis(zDesign, gameData.get(field::PosZ), picBorder))
{
    place(this, "frmCoordinates", {97, 125, 313, 169});
    setWindowTitle("Coordinate editor");
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus); // After a click anywhere on it, Enter and Escape are its own.
    fill(this, QPalette::Base);
    keepOutlinesVisible(this);

    // Without it the editor's light edges would melt into the panels.
    shadow_ = new QWidget(mainClient);
    shadow_->setGeometry(geometry().adjusted(-1, -1, 3, 3));
    shadow_->stackUnder(this);
    setColour(shadow_, QPalette::Window, Qt::gray);
    fill(shadow_, QPalette::Window);

    auto* Command1 = place(new QPushButton("OK", picBorder), "Command1", {8, 128, 65, 25});
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmCoordinates::writeAndClose);

    // The Tab key visits the three boxes first, then the bars.
    setTabOrder(findChild<QWidget*>(xDesign.boxName), findChild<QWidget*>(yDesign.boxName));
    setTabOrder(findChild<QWidget*>(yDesign.boxName), findChild<QWidget*>(zDesign.boxName));

    if (const bool YLocked = gameData.get(field::PosY) == lockedY; YLocked)
        y_.lock();
    for (const CoordinateAxis* axis : {&x_, &y_, &z_})
        connect(axis->bar(), &ScrollBar::changed, this, &frmCoordinates::placeMarkers);
    placeMarkers();
}

frmCoordinates::~frmCoordinates()
{
    qApp->disconnect(this); // ~QWidget may still move the focus, when the members are already gone.
}

void frmCoordinates::open()
{
    formerFocus_ = window()->focusWidget();
    shadow_->show();
    show();
    takeFocus();

    // All editors lie in one place, and the keyboard must never be in a covered one.
    connect(qApp, &QApplication::focusChanged, this, [this](const QWidget*, const QWidget* now) {
        if (shadow_ && isAncestorOf(now)) {
            raise();
            shadow_->stackUnder(this);
        }
    });
}

void frmCoordinates::takeFocus()
{
    findChild<QWidget*>(xDesign.boxName)->setFocus(Qt::TabFocusReason);
}

void frmCoordinates::discard()
{
    auto others = parentWidget()->findChildren<frmCoordinates*>();
    others.removeIf([this](const frmCoordinates* editor) { return editor == this || editor->isHidden(); });
    if (!others.isEmpty())
        others.last()->takeFocus();
    else if (formerFocus_ && formerFocus_->isVisible())
        formerFocus_->setFocus();
    delete shadow_;
    close();
}

void frmCoordinates::writeAndClose()
{
    gameData_.set(field::PosX, x_.finish());
    gameData_.set(field::PosY, y_.finish());
    gameData_.set(field::PosZ, z_.finish());
    discard();
}

void frmCoordinates::placeMarkers()
{
    // The map is a diamond, 64 pixels to a side: X runs down to the right, Y down to the left.
    const int a = 64 * x_.position() / maxCoordinate;
    const int b = 64 * (maxCoordinate - y_.position()) / maxCoordinate;
    Shape1->move(a + b, 63 + a - b);
    Shape2->move(10, (maxCoordinate - z_.position()) / 256);
}

void frmCoordinates::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        writeAndClose();
    else
        event->ignore();
}

void frmCoordinates::paintEvent(QPaintEvent*)
{
    Borders3D(*picBorder);
}

/// A raised edge around `control`: light on the top and left, dark on the bottom and right.
void frmCoordinates::Borders3D(const QWidget& control)
{
    const QRect edge = control.geometry().adjusted(-2, -1, 1, 1);
    const QBrush& dark = palette().dark();
    QPainter painter(this);
    painter.fillRect(edge.left(), edge.top(), edge.width(), 1, Qt::white);
    painter.fillRect(edge.left(), edge.bottom(), edge.width(), 1, dark);
    painter.fillRect(edge.left(), control.y(), 1, control.height(), Qt::white);
    painter.fillRect(edge.right(), control.y(), 1, control.height(), dark);
}

} // namespace orq
