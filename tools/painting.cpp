/*
 * Colour and shape helpers plus the shading the artwork files share. A shadow is made by painting
 * a shape into a transparent premultiplied layer, blurring it with repeated box passes and drawing
 * it offset onto the target, so it must be drawn before the part that casts it. The cylinder
 * gradients and the knurl ring fake light from the upper left.
 */
#include "tools/painting.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace artwork {

// Each channel, alpha included, moves linearly in floating point; t = 0.5 between black and white
// gives 0.5 per channel.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

int clampByte(int v)
{
    return std::clamp(v, 0, 255);
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath roundedRectPath(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

namespace {

// One box-filter pass along rows or columns of a premultiplied image. Pixels
// beyond the edge count as transparent, so shadows fade out at a layer's
// border instead of smearing the edge pixel.
void boxBlurPass(QImage& image, int radius, bool alongRows)
{
    const int width = image.width();
    const int height = image.height();
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int window = 2 * radius + 1;
    // Each 32-bit pixel is treated as four independent bytes; averaging them channel by channel is
    // sound only because the image is premultiplied.
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const int stride = int(image.bytesPerLine() / 4);
    std::vector<std::uint32_t> line(std::size_t(length), 0);

    for (int i = 0; i < lines; ++i) {
        auto at = [&](int k) -> std::uint32_t& { return alongRows ? bits[i * stride + k] : bits[k * stride + i]; };
        // The line is copied first because results are written back into pixels that later windows
        // still read.
        for (int k = 0; k < length; ++k)
            line[std::size_t(k)] = at(k);
        std::array<int, 4> sum{0, 0, 0, 0};
        auto add = [&](int k, int sign) {
            if (k < 0 || k >= length)
                return;
            const std::uint32_t px = line[std::size_t(k)];
            for (int c = 0; c < 4; ++c)
                sum[std::size_t(c)] += sign * int((px >> (8 * c)) & 0xff);
        };
        // Primes the sum with indices -radius to radius-1; the first step adds index radius, so
        // pixel 0 averages -radius..radius and off-edge indices add nothing. With radius 2 the
        // edge pixel is divided by 5 though only three real pixels fed it, which fades shadows at
        // the border.
        for (int k = -radius; k < radius; ++k)
            add(k, 1);
        for (int k = 0; k < length; ++k) {
            add(k + radius, 1);
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c)
                out |= std::uint32_t((sum[std::size_t(c)] + window / 2) / window) << (8 * c);
            at(k) = out;
            add(k - radius, -1);
        }
    }
}

} // namespace

void blur(QImage& image, int radius)
{
    if (radius <= 0)
        return;
    // Three passes of width 2r+1 spread a pixel up to 3r away each way, which softShadow's margin
    // allows for.
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(image, radius, true);
        boxBlurPass(image, radius, false);
    }
}

void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int radius, int alpha, QColor tint)
{
    // The margin covers blur's 3r reach plus two pixels so the shadow is not cut at the layer
    // edge; radius 4 gives 14.
    const int margin = 3 * radius + 2;
    const QRect area = shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The layer painter has its own scope so it is finished before blur touches the raw
        // pixels.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-area.topLeft());
        lp.fillPath(shape, withAlpha(tint, alpha));
    }
    blur(layer, radius);
    p.drawImage(QPointF(area.topLeft()) + offset, layer);
}

QLinearGradient uprightCylinder(double left, double right, const QColor& base, double shine)
{
    // The bright band at 0.28 of the width goes shine of the way to white; base 170 with shine 0.8
    // peaks near 238, while darker(300) leaves the right edge a third as bright.
    return withStops(QLinearGradient(left, 0, right, 0), {{0.00, base.darker(230)},
                                                          {0.10, base.darker(130)},
                                                          {0.28, mix(base, Qt::white, shine)},
                                                          {0.40, mix(base, Qt::white, shine * 0.45)},
                                                          {0.70, base.darker(140)},
                                                          {0.90, base.darker(220)},
                                                          {1.00, base.darker(300)}});
}

QLinearGradient lyingCylinder(double top, double bottom, const QColor& base, double shine)
{
    return withStops(QLinearGradient(0, top, 0, bottom), {{0.00, base.darker(180)},
                                                          {0.22, mix(base, Qt::white, shine)},
                                                          {0.40, mix(base, Qt::white, shine * 0.35)},
                                                          {0.75, base.darker(150)},
                                                          {1.00, base.darker(320)}});
}

QImage maskOf(const std::vector<QPainterPath>& pieces, QSize size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPainterPath& piece : pieces)
        p.fillPath(piece, Qt::white);
    return mask;
}

void drawShadedBlock(QPainter& p, const QRectF& body, double radius, QPointF shadowOffset, int blur,
                     const QGradient& shade, QColor edge)
{
    // The shadow goes down first, alpha 150 and default tint, so the body covers its inner part;
    // pen and brush stay set afterwards.
    softShadow(p, roundedRectPath(body, radius), shadowOffset, blur, 150);
    p.setPen(QPen(edge, 1.0));
    p.setBrush(shade);
    p.drawRoundedRect(body, radius, radius);
}

void drawKnurlRing(QPainter& p, QPointF c, double inner, double outer, int ridges, int baseLevel, int gain)
{
    for (int i = 0; i < ridges; ++i) {
        const double a = 2 * M_PI * i / ridges;
        const double lit = std::cos(a - 5.0 * M_PI / 4.0); // light from the upper left
        // Facing ridges gain up to gain, the rest nothing, and alternate ridges shift by +14 or
        // -6; with base 26 and gain 70 an even ridge at the upper left is 90, an odd one facing
        // lower right 40.
        const int level = clampByte(baseLevel + int(gain * std::max(0.0, lit)) + (i % 2 ? 14 : -6));
        p.setPen(QPen(QColor(level, level, level + 2), 1.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + QPointF(std::cos(a) * inner, std::sin(a) * inner),
                   c + QPointF(std::cos(a) * outer, std::sin(a) * outer));
    }
}

} // namespace artwork
