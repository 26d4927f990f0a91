// Picture files, for Import and Export. Every failure is a std::runtime_error that gives the cause as a sentence.
#pragma once

#include <QImage>

namespace orq {

/// Reads any kind of picture that Qt can. The result depends on the file alone, however incomplete that is.
QImage readPicture(const QString& path);

/// An existing file gives way only to a complete one.
void writeBitmap(const QString& path, const QImage& picture);

} // namespace orq
