/*
 * Paints the panel's operating controls, each around a point the caller passes, with all sizes
 * fixed in pixels. Each function works back to front: soft shadows, then bodies shaded for light
 * from the upper left, then highlights laid over them. The lever switch also prints its position
 * marks through printText in the shared ink colour.
 */
#include "tools/panel_controls.h"

#include "tools/painting.h"
#include "tools/screen_print.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace artwork {

void drawBigKnob(QPainter& p, QPointF c)
{
    const double outer = 45;
    const double face = 36;
    const double cap = 20;

    // A wide shadow thrown well down and right, then a tight dark one where the skirt meets the
    // panel.
    softShadow(p, ellipsePath(c, outer + 1, outer + 1), QPointF(6, 8), 7, 170);
    softShadow(p, ellipsePath(c, outer, outer), QPointF(2, 3), 2, 160);

    // Depth of the skirt shows below right of the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 8, 9));
    // The dark copy shifted by (1.5, 2.5) and mostly covered by the skirt leaves a thin crescent
    // at the lower right that reads as the skirt's depth.
    p.drawEllipse(c + QPointF(1.5, 2.5), outer, outer);
    p.setBrush(QColor(30, 30, 32));
    p.drawEllipse(c, outer, outer);
    // Ridges fill the band from radius 37 to 44.5, just outside the bevel and face drawn next.
    drawKnurlRing(p, c, face + 1, outer - 0.5, 84, 26, 70);

    // Bevel between skirt and face.
    const auto bevel = withStops(QConicalGradient(c, 135), {{0.0, QColor(150, 150, 152)},
                                                            {0.25, QColor(40, 40, 42)},
                                                            {0.5, QColor(12, 12, 12)},
                                                            {0.75, QColor(40, 40, 42)},
                                                            {1.0, QColor(150, 150, 152)}});
    p.setBrush(bevel);
    p.drawEllipse(c, face + 2.5, face + 2.5);

    const auto body = withStops(
        QRadialGradient(c + QPointF(-14, -16), face * 1.7),
        {{0.0, QColor(92, 94, 98)}, {0.3, QColor(40, 40, 43)}, {0.75, QColor(16, 16, 17)}, {1.0, QColor(6, 6, 6)}});
    p.setBrush(body);
    p.drawEllipse(c, face, face);

    // Glossy reflection of a window on the upper left of the face.
    QPainterPath crescent =
        ellipsePath(c, face - 3, face - 3).subtracted(ellipsePath(c + QPointF(6, 7), face - 2, face - 2));
    const auto sheen = withStops(QLinearGradient(c + QPointF(-face, -face), c),
                                 {{0.0, withAlpha(Qt::white, 150)}, {1.0, withAlpha(Qt::white, 0)}});
    p.fillPath(crescent, sheen);

    // Printed index line on the body.
    const double a = qDegreesToRadians(-115.0);
    p.setPen(QPen(QColor(235, 235, 228), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(std::cos(a) * (cap + 4), std::sin(a) * (cap + 4)),
               c + QPointF(std::cos(a) * (face - 5), std::sin(a) * (face - 5)));

    // White cap, slightly domed.
    softShadow(p, ellipsePath(c, cap, cap), QPointF(2, 3), 2, 200, Qt::black);
    const auto capShade = withStops(QRadialGradient(c + QPointF(-6, -7), cap * 1.6), {{0.0, QColor(255, 255, 253)},
                                                                                      {0.35, QColor(240, 239, 232)},
                                                                                      {0.8, QColor(200, 199, 190)},
                                                                                      {1.0, QColor(150, 149, 142)}});
    p.setPen(QPen(QColor(120, 120, 114), 1.0));
    p.setBrush(capShade);
    p.drawEllipse(c, cap, cap);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 220));
    p.drawEllipse(c + QPointF(-7, -8), 4.5, 3.0);
}

void drawLeverSwitch(QPainter& p, QPointF pivot, double marksX)
{
    const QRectF housing(pivot.x() - 15, pivot.y() - 31, 30, 62);
    const auto shell = withStops(QLinearGradient(housing.topLeft(), housing.bottomRight()),
                                 {{0.0, QColor(86, 88, 90)}, {0.25, QColor(42, 43, 45)}, {1.0, QColor(14, 14, 15)}});
    drawShadedBlock(p, housing, 5, QPointF(4, 6), 4, shell, QColor(8, 8, 8));
    p.setPen(QPen(withAlpha(Qt::white, 70), 1.0));
    p.drawLine(housing.topLeft() + QPointF(4, 1.2), housing.topRight() + QPointF(-4, 1.2));

    const QRectF slot(pivot.x() - 4.5, pivot.y() - 23, 9, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(4, 4, 4));
    p.drawRoundedRect(slot, 4, 4);
    p.setPen(QPen(withAlpha(Qt::white, 45), 1.0));
    p.drawLine(slot.bottomLeft() + QPointF(2, 0.6), slot.bottomRight() + QPointF(-2, 0.6));

    // The bat: a short chrome stem with a ball tip, foreshortened.
    QPainterPath stem;
    stem.moveTo(pivot + QPointF(-4, -2));
    stem.lineTo(pivot + QPointF(4, -2));
    stem.lineTo(pivot + QPointF(5.5, 7));
    stem.lineTo(pivot + QPointF(-2.5, 7));
    stem.closeSubpath();
    const QPointF tip = pivot + QPointF(1.5, 9);
    // Stem and ball are united only for the shadow, so one shadow is cast for the whole bat
    // without doubling where they overlap.
    QPainterPath bat = stem.united(ellipsePath(tip, 8.5, 8.0));
    softShadow(p, bat, QPointF(5, 7), 3, 170);
    // The gradient spans pivot x - 4 to + 6, covering the stem's widening towards its foot.
    p.fillPath(stem, uprightCylinder(pivot.x() - 4, pivot.x() + 6, QColor(170, 172, 175), 0.8));
    const auto ball = withStops(QRadialGradient(tip + QPointF(-2.5, -3), 9.5), {{0.0, QColor(255, 255, 255)},
                                                                                {0.3, QColor(210, 212, 215)},
                                                                                {0.8, QColor(110, 112, 116)},
                                                                                {1.0, QColor(50, 50, 52)}});
    p.setPen(QPen(QColor(40, 40, 42), 0.8));
    p.setBrush(ball);
    p.drawEllipse(tip, 8.5, 8.0);

    // Positions printed left of the housing, with ticks pointing at them.
    const QString marks[] = {QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("\u2212")};
    // Marks sit 22 pixels apart, above, level with and below the pivot. Ticks run from right of
    // the mark to 2 short of the housing; for pivot x 150 and marksX 113 that is x 121 to 133.
    for (int i = 0; i < 3; ++i) {
        const double y = pivot.y() + (i - 1) * 22.0;
        printText(p, QRectF(marksX - 8, y - 10, 16, 20), marks[i], 17, Qt::AlignCenter, true);
        p.setPen(QPen(kInk, 1.4));
        p.drawLine(QPointF(marksX + 8, y), QPointF(housing.left() - 2, y));
    }
}

void drawToggleSwitch(QPainter& p, QPointF c)
{
    softShadow(p, ellipsePath(c, 12, 12), QPointF(3, 4), 3, 150);
    QPolygonF nut;
    // Vertices at 30 + 60i degrees put corners straight up and down and flat sides left and right,
    // all 12 from the centre, the radius of the shadow above.
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i + 30);
        nut << c + QPointF(12 * std::cos(a), 12 * std::sin(a));
    }
    const auto nutShade =
        withStops(QLinearGradient(c + QPointF(-12, -12), c + QPointF(12, 12)),
                  {{0.0, QColor(240, 240, 236)}, {0.5, QColor(160, 162, 160)}, {1.0, QColor(80, 82, 80)}});
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(nutShade);
    p.drawPolygon(nut);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(c, 6.5, 6.5);

    // The bat rises from 2 below the centre to a rounded tip about 22 above; the small pale
    // ellipse at -20 marks its end.
    QPainterPath bat;
    bat.moveTo(c + QPointF(-4, 2));
    bat.lineTo(c + QPointF(-3, -20));
    bat.quadTo(c + QPointF(0, -24), c + QPointF(3, -20));
    bat.lineTo(c + QPointF(4, 2));
    bat.closeSubpath();
    softShadow(p, bat, QPointF(4, 5), 2, 160);
    p.fillPath(bat, uprightCylinder(c.x() - 4, c.x() + 4, QColor(175, 177, 180), 0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 236, 238));
    p.drawEllipse(c + QPointF(0, -20), 3, 1.6);
}

void drawRedButton(QPainter& p, QPointF c)
{
    softShadow(p, ellipsePath(c, 21, 21), QPointF(4, 6), 4, 160);
    const auto bezel =
        withStops(QRadialGradient(c + QPointF(-8, -9), 34),
                  {{0.0, QColor(250, 250, 246)}, {0.45, QColor(160, 162, 160)}, {1.0, QColor(60, 62, 60)}});
    p.setPen(QPen(QColor(50, 50, 50), 0.9));
    p.setBrush(bezel);
    p.drawEllipse(c, 20, 20);
    p.setPen(Qt::NoPen);
    // A near-black 15.5 disc under the 14-pixel dome, nudged half a pixel up-left, leaves a dark
    // gap widest at the lower right.
    p.setBrush(QColor(20, 4, 4));
    p.drawEllipse(c, 15.5, 15.5);
    const auto dome = withStops(QRadialGradient(c + QPointF(-5, -6), 20), {{0.0, QColor(255, 150, 135)},
                                                                           {0.25, QColor(232, 40, 32)},
                                                                           {0.75, QColor(160, 10, 8)},
                                                                           {1.0, QColor(90, 0, 0)}});
    p.setBrush(dome);
    p.drawEllipse(c + QPointF(-0.5, -0.5), 14, 14);
    p.setBrush(withAlpha(Qt::white, 200));
    p.drawEllipse(c + QPointF(-5.5, -6.5), 4.5, 2.8);
    p.setBrush(withAlpha(QColor(255, 120, 110), 90));
    p.drawEllipse(c + QPointF(5, 7), 5, 2.5);
}

} // namespace artwork
