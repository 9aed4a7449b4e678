/*
 * Builds Windows icon files in memory and writes bytes and encoded images to disk. icoFile first
 * encodes each image as a 32-bit DIB: colour rows, then a 1-bit mask, both bottom-up. It then
 * writes the header and one directory entry per image, with offsets summed from the DIB sizes, and
 * appends the DIBs in the same order. writeImage encodes before calling writeBytes, so a failed
 * encode leaves the file untouched.
 */
#include "tools/file_formats.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <cstdint>
#include <cstdio>

namespace artwork {

namespace {

// Appends v to out as `bytes` little-endian bytes, as the icon format stores numbers.
void appendLittleEndian(QByteArray& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

} // namespace

QByteArray icoFile(const std::vector<QImage>& images)
{
    QByteArray out;
    auto u8 = [&](int v) { appendLittleEndian(out, std::uint32_t(v), 1); };
    auto u16 = [&](int v) { appendLittleEndian(out, std::uint32_t(v), 2); };
    auto u32 = [&](std::uint32_t v) { appendLittleEndian(out, v, 4); };

    std::vector<QByteArray> entries;
    for (const QImage& source : images) {
        const QImage img = source.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        // Mask rows are padded to whole 32-bit words: width 16 or 32 gives 4 bytes, and width 48
        // gives 8.
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray dib;
        auto d8 = [&](int v) { appendLittleEndian(dib, std::uint32_t(v), 1); };
        auto d16 = [&](int v) { appendLittleEndian(dib, std::uint32_t(v), 2); };
        auto d32 = [&](std::uint32_t v) { appendLittleEndian(dib, v, 4); };
        d32(40);
        d32(std::uint32_t(w));
        d32(std::uint32_t(2 * h)); // colour rows plus mask rows
        d16(1);
        d16(32);
        d32(0);
        // For a 32 x 32 image, this is 4096 colour bytes plus 128 mask bytes, so 4224.
        d32(std::uint32_t(w * h * 4 + maskStride * h));
        d32(0);
        d32(0);
        d32(0);
        d32(0);
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) {
                const QRgb px = img.pixel(x, y);
                d8(qBlue(px));
                d8(qGreen(px));
                d8(qRed(px));
                d8(qAlpha(px));
            }
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskStride, '\0');
            // A fully transparent pixel sets its mask bit, most significant bit first: x = 9 lands
            // in byte 1 as 0x40.
            for (int x = 0; x < w; ++x)
                if (qAlpha(img.pixel(x, y)) == 0)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            dib.append(row);
        }
        entries.push_back(dib);
    }

    u16(0);
    u16(1);
    u16(int(images.size()));
    // The DIBs start after the 6-byte header and the 16-byte entries: with two images, the first
    // starts at 38.
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // One byte cannot hold 256, so sizes of 256 or more are written as 0.
        u8(images[i].width() >= 256 ? 0 : images[i].width());
        u8(images[i].height() >= 256 ? 0 : images[i].height());
        u8(0);
        u8(0);
        u16(1);
        u16(32);
        u32(std::uint32_t(entries[i].size()));
        u32(offset);
        // Each offset is the previous one plus that DIB's size, which matches the append order
        // below.
        offset += std::uint32_t(entries[i].size());
    }
    for (const QByteArray& e : entries)
        out.append(e);
    return out;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Only a complete write counts as success.
    return file.write(bytes) == bytes.size();
}

bool writeImage(const QString& path, const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_artwork: cannot encode %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    if (!writeBytes(path, buffer.data())) {
        std::fprintf(stderr, "make_artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace artwork
