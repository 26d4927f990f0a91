#include "editor/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace orq {
namespace {

void require(bool succeeded, const auto& source)
{
    if (succeeded)
        return;
    const QString cause = source.errorString(); // Only on Windows does it come with a full stop.
    throw std::runtime_error((cause.endsWith('.') ? cause : cause + '.').toStdString());
}

/// Where a file ends within a run, Qt's bitmap reader goes on with a byte that it never got. Here that byte is zero.
/// Unbuffered, so that readData() is handed the reader's own byte.
class ZeroingFile : public QFile {
public:
    explicit ZeroingFile(const QString& path) : QFile(path) { require(QFile::open(ReadOnly | Unbuffered), *this); }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        std::fill_n(data, size, 0);
        return QFile::readData(data, size);
    }
};

void readInto(QImage& picture, const QString& path)
{
    ZeroingFile file(path);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true); // Export writes a bitmap under any name.
    bool succeeded = reader.read(&picture);
    if (!succeeded && path.endsWith(".dib", Qt::CaseInsensitive) && file.reset())
        succeeded = QImageReader(&file, "dib").read(&picture); // Without a file header the content does not tell.
    require(succeeded, reader);
}

} // namespace

QImage readPicture(const QString& path)
{
    // Qt leaves unwritten the pixels that a file does not supply. So the first reading only gets a picture of the right
    // size and format, within Qt's allocation limit; the second uses its memory again.
    QImage picture;
    readInto(picture, path);
    picture.fill(0);
    readInto(picture, path);

    // Converting copes with a pixel that lies beyond the colour table; painting would read past the table's end.
    return picture.convertToFormat(QImage::Format_ARGB32);
}

void writeBitmap(const QString& path, const QImage& picture)
{
    QBuffer bitmap;
    require(picture.save(&bitmap, "BMP"), bitmap);

    // Unbuffered, because commit() overlooks a failed flush. After a short write it takes another to learn the cause.
    QSaveFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered), file);
    for (QByteArrayView rest = bitmap.data(); !rest.isEmpty();) {
        const qint64 written = file.write(rest.data(), rest.size());
        require(written > 0, file);
        rest = rest.sliced(written);
    }
    require(file.commit(), file);
}

} // namespace orq
