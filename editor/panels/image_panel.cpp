/*
 * Shows the game's image and moves it to and from picture files. Showing a game turns palette
 * indices into colours; importing puts the file's picture into the box and then stores the palette
 * index found for each pixel. An import does not redraw the box from the stored indices, and
 * export takes its picture from the box, not from the game.
 */
#include "editor/panels/image_panel.h"

#include "editor/controls/image_box.h"
#include "editor/controls/placement.h"
#include "editor/picture_files.h"
#include "editor/program.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace orq {
namespace {

constexpr char exportFilter[] = "Bitmap pictures (*.bmp)|*.bmp|All files (*.*)|*.*";
constexpr char importFilter[] = "Pictures (*.bmp;*.dib;*.gif;*.jpg;*.jpeg)|*.bmp;*.dib;*.gif;*.jpg;*.jpeg|"
                                "Bitmap pictures (*.bmp;*.dib)|*.bmp;*.dib|CompuServe GIF (*.gif)|*.gif|"
                                "JPEG pictures (*.jpg;*.jpeg)|*.jpg;*.jpeg|All files (*.*)|*.*";

constexpr QRect boxArea(123, 100, 162, 122);
constexpr int zoomRowHeight = 17;

// A Colour has red in its lowest byte, then green, then blue, while a QRgb has blue lowest. So
// 0x0000FF, pure red, becomes 0xFFFF0000; qRgb() adds the opaque alpha.
QRgb toRgb(Colour colour)
{
    const auto component = [colour](int shift) { return static_cast<int>(colour >> shift & 0xFF); };
    return qRgb(component(0), component(8), component(16));
}

// The reverse of toRgb(), with the alpha dropped: 0xFF102030 becomes 0x302010.
Colour toColour(QRgb rgb)
{
    return static_cast<Colour>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

} // namespace

frmImage::frmImage(mdlSavedGames& gameStore, QWidget* parent)
    : Panel("frmImage", "Saved Game Image", gameStore, parent),
      lstZoom(place(new QListWidget(this), "lstZoom", {boxArea.left() + 40, 68, 64, 19})),
      picImage(place(new ImageBox(this), "picImage", boxArea)), CommonDialog2("CommonDialog2", this)
{
    addCaption(this, "Zoom:", {boxArea.left(), 68, 38, 19}, lstZoom);
    addCaption(this, "Size: 160x120", {boxArea.left(), 228, boxArea.width(), 16})->setAlignment(Qt::AlignCenter);
    auto* cmdImport = place(new QPushButton("&Import", this), "cmdImport", {boxArea.left(), 256, 77, 25});
    auto* cmdExport = place(new QPushButton("&Export", this), "cmdExport", {boxArea.left() + 85, 256, 77, 25});
    picImage->setAccessibleName(title());
    // Just high enough for one row, so that the list shows a single zoom level at a time.
    lstZoom->setFixedHeight(zoomRowHeight + 2 * lstZoom->frameWidth());
    lstZoom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstZoom->setEnabled(false);

    connect(cmdImport, &QPushButton::clicked, this, &frmImage::importPicture);
    connect(cmdExport, &QPushButton::clicked, this, &frmImage::exportPicture);
    connect(lstZoom, &QListWidget::currentTextChanged, this, &frmImage::applyZoom);
    connect(lstZoom->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { lstZoom->setCurrentRow((lstZoom->currentRow() + 1) % lstZoom->count()); });
}

void frmImage::fillLists()
{
    // An item constructed with the list as its parent is added to it and owned by it.
    for (const char* zoom : {"200%", "100%", "50%"})
        (new QListWidgetItem(zoom, lstZoom))->setSizeHint({0, zoomRowHeight});
    // Row 1 is "100%". The change of row also runs applyZoom(), which is connected by now.
    lstZoom->setCurrentRow(1);
}

/// Only the box changes its size; the picture is never scaled.
void frmImage::applyZoom(const QString& zoom)
{
    // The 162 by 122 box becomes 324 by 244 at 200% and 81 by 61 at 50%. Any text other than the
    // first two counts as 50%.
    if (zoom == "200%")
        picImage->resize(boxArea.size() * 2);
    else
        picImage->resize(zoom == "100%" ? boxArea.size() : boxArea.size() / 2);
}

void frmImage::showState()
{
    const QImage RenderedImage = DrawImage();
    picImage->setPicture(RenderedImage);
}

// The image is stored row by row, so pixel (5, 2) comes from index 5 + 160 * 2 = 325.
QImage frmImage::DrawImage() const
{
    // A new QImage has undefined pixels; the loops below write every one of them.
    QImage picDraw(imageWidth, imageHeight, QImage::Format_RGB32);
    for (int y = 0; y < imageHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picDraw.scanLine(y));
        for (int x = 0; x < imageWidth; ++x)
            line[x] = toRgb(store.palette.Palette[gameData().get(field::Image(x + imageWidth * y))]);
    }
    return picDraw;
}

// Reads the box, so the picture must have been set there first. It overwrites the whole 160 by 120
// image, whatever the size of the imported picture.
void frmImage::storeShownPicture()
{
    for (int y = 0; y < imageHeight; ++y)
        for (int x = 0; x < imageWidth; ++x)
            gameData().set(field::Image(x + imageWidth * y),
                           store.palette.GetPaletteIndex(toColour(picImage->colourAt({x, y}))));
}

void frmImage::importPicture()
{
    const auto path = CommonDialog2.ShowOpen(importFilter);
    if (!path)
        return;
    try {
        // If reading throws, setPicture() is not reached, and both the box and the game stay as
        // they were.
        picImage->setPicture(readPicture(*path));
        storeShownPicture();
    } catch (const std::exception& error) {
        // Both texts go into one arg() call, so that a "%2" within the path is not taken for a
        // place to fill.
        showError(this, QString("Cannot import \"%1\": %2").arg(shownPath(*path), error.what()));
    }
}

void frmImage::exportPicture()
{
    const auto path = CommonDialog2.ShowSave(exportFilter, FileDialog::AskBeforeReplacing);
    if (!path)
        return;
    try {
        // A failed export leaves an existing file as it was, because writeBitmap() replaces it
        // only once the new one is complete.
        writeBitmap(*path, picImage->picture());
    } catch (const std::exception& error) {
        showError(this, QString("Cannot export \"%1\": %2").arg(shownPath(*path), error.what()));
    }
}

} // namespace orq
