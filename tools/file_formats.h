#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace artwork {

/// A Windows icon file holding `images`, one 32-bit DIB for each size: every Windows
/// version and the resource compilers read these.
QByteArray icoFile(const std::vector<QImage>& images);

/// Writes `bytes` to the file at `path`, replacing it; false when that fails.
bool writeBytes(const QString& path, const QByteArray& bytes);

/// Encodes `image` in a format Qt writes ("bmp", "jpeg", "png") and stores it at
/// `path`; quality -1 leaves the format's default. Says on stderr what failed.
bool writeImage(const QString& path, const QImage& image, const char* format, int quality = -1);

} // namespace artwork
