#pragma once

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <vector>

namespace artwork {

/// The colour a fraction t of the way from a to b, alpha included.
QColor mix(const QColor& a, const QColor& b, double t);
/// c with its alpha replaced.
QColor withAlpha(QColor c, int alpha);
/// v held to what a colour channel stores.
int clampByte(int v);

/// A gradient with its colour stops, so that a shading reads as one expression.
template <typename Gradient>
Gradient withStops(Gradient gradient, std::initializer_list<QGradientStop> stops)
{
    for (const QGradientStop& stop : stops)
        gradient.setColorAt(stop.first, stop.second);
    return gradient;
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry);
QPainterPath roundedRectPath(const QRectF& rect, double radius);
/// An antialiased coverage mask of the pieces, 255 inside, 0 outside.
QImage maskOf(const std::vector<QPainterPath>& pieces, QSize size);

/// Blurs a premultiplied image in place; three box passes each way come close
/// enough to a gaussian for shadows.
void blur(QImage& image, int radius);
/// Soft shadow of `shape` cast onto whatever the painter has already drawn.
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int radius, int alpha,
                QColor tint = QColor(16, 24, 16));

/// Shading of an upright metal or plastic cylinder lit from the upper left:
/// a bright band left of centre, darkening towards both sides.
QLinearGradient uprightCylinder(double left, double right, const QColor& base, double shine);
/// The same for a cylinder lying left-right (light from above).
QLinearGradient lyingCylinder(double top, double bottom, const QColor& base, double shine);

/// A moulded black block (a switch housing, a socket, a display surround) standing
/// proud of the panel: its shadow, then its body shaded by `shade`, edged in `edge`.
void drawShadedBlock(QPainter& p, const QRectF& body, double radius, QPointF shadowOffset, int blur,
                     const QGradient& shade, QColor edge);
/// Knurled skirt seen face on: ridges whose brightness follows the light.
void drawKnurlRing(QPainter& p, QPointF c, double inner, double outer, int ridges, int baseLevel, int gain);

} // namespace artwork
