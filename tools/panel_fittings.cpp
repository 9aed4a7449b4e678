/*
 * Paints the panel's fixed hardware: slotted screws, a round and a square socket, a plug with its
 * hanging cable, and the name plate with the display window beneath it. Each part lays down its
 * soft shadow first, then its shaded body, then highlights, lit from the upper left.
 * drawPlugAndCable also returns the cable's centre line so the caller can add its outline to the
 * cut-out silhouette.
 */
#include "tools/panel_fittings.h"

#include "tools/painting.h"
#include "tools/rng.h"

#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace artwork {

void drawScrew(QPainter& p, QPointF c, double r, double slotDegrees)
{
    softShadow(p, ellipsePath(c, r, r), QPointF(1.5, 2.5), 2, 120);
    const auto head =
        withStops(QRadialGradient(c + QPointF(-r * 0.35, -r * 0.4), r * 1.5), {{0.0, QColor(246, 246, 240)},
                                                                               {0.35, QColor(190, 192, 188)},
                                                                               {0.8, QColor(118, 120, 118)},
                                                                               {1.0, QColor(70, 72, 70)}});
    p.setPen(QPen(QColor(60, 62, 60), 0.9));
    p.setBrush(head);
    p.drawEllipse(c, r, r);

    // save and restore keep the slot's translation and rotation from reaching later drawing.
    p.save();
    p.translate(c);
    p.rotate(slotDegrees);
    // The slot is centred on the head, 1.7r long and 0.28r wide; for r = 7.5 that is about 12.8 by
    // 2.1.
    const QRectF slot(-r * 0.85, -r * 0.14, r * 1.7, r * 0.28);
    // A pale copy 0.7 lower goes under the dark slot, leaving a thin lit lip along its lower edge
    // in the rotated frame.
    p.fillRect(slot.translated(0, 0.7), withAlpha(Qt::white, 110));
    p.fillRect(slot, QColor(48, 48, 46));
    p.restore();
}

void drawRoundSocket(QPainter& p, QPointF c, double r)
{
    softShadow(p, ellipsePath(c, r + 5, r + 5), QPointF(3, 4), 3, 150);
    // Chrome mounting nut, knurled.
    const auto ring =
        withStops(QRadialGradient(c + QPointF(-r * 0.5, -r * 0.6), r * 2.2),
                  {{0.0, QColor(240, 240, 236)}, {0.5, QColor(150, 152, 150)}, {1.0, QColor(70, 72, 70)}});
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(ring);
    p.drawEllipse(c, r + 5, r + 5);
    drawKnurlRing(p, c, r + 1.5, r + 4.6, 48, 110, 120);
    // Black insulator with its contact pins.
    const auto insulator = withStops(QRadialGradient(c + QPointF(-3, -4), r * 1.3),
                                     {{0.0, QColor(58, 58, 60)}, {1.0, QColor(10, 10, 10)}});
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(insulator);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(2, 2, 2));
    p.drawEllipse(c, r * 0.55, r * 0.55);
    // Pins sit 0.3r out at 90, 210 and 330 degrees, the first straight down in y-down coordinates;
    // with r = 14 they lie 4.2 from the centre, inside the 7.7-radius hole.
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(90.0 + 120.0 * i);
        const QPointF pin = c + QPointF(std::cos(a) * r * 0.3, std::sin(a) * r * 0.3);
        const auto gold = withStops(QRadialGradient(pin + QPointF(-0.8, -0.8), 2.6),
                                    {{0.0, QColor(255, 240, 180)}, {1.0, QColor(150, 120, 50)}});
        p.setBrush(gold);
        p.drawEllipse(pin, 2.2, 2.2);
    }
    p.setPen(QPen(withAlpha(Qt::white, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree: a 120-degree span from 30, across the top of the
    // insulator rim.
    p.drawArc(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * r - 2, 2 * r - 2), 30 * 16, 120 * 16);
}

void drawSquareSocket(QPainter& p, const QRectF& box)
{
    const auto shell = withStops(QLinearGradient(box.topLeft(), box.bottomRight()),
                                 {{0.0, QColor(80, 82, 84)}, {0.3, QColor(34, 35, 36)}, {1.0, QColor(12, 12, 12)}});
    drawShadedBlock(p, box, 4, QPointF(3, 4), 3, shell, QColor(6, 6, 6));
    // The recess is inset 6 each side, so a 35-pixel box leaves 23 by 23.
    const QRectF inner = box.adjusted(6, 6, -6, -6);
    p.setPen(QPen(withAlpha(Qt::white, 50), 1.0));
    p.setBrush(QColor(10, 10, 10));
    p.drawRoundedRect(inner, 2, 2);
    const QPointF c = box.center();
    const auto contact =
        withStops(QRadialGradient(c + QPointF(-2, -2), 7), {{0.0, QColor(250, 235, 180)}, {1.0, QColor(120, 95, 40)}});
    p.setPen(Qt::NoPen);
    p.setBrush(contact);
    p.drawEllipse(c, 5, 5);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(c, 2.2, 2.2);
    // Four rivets sit 3.5 in from each corner, on the 6-pixel shell border outside the recess.
    for (QPointF corner : {box.topLeft() + QPointF(3.5, 3.5), box.topRight() + QPointF(-3.5, 3.5),
                           box.bottomLeft() + QPointF(3.5, -3.5), box.bottomRight() + QPointF(-3.5, -3.5)}) {
        p.setBrush(QColor(150, 150, 148));
        p.drawEllipse(corner, 1.6, 1.6);
    }
}

void drawPlugAndCable(QPainter& p, QPointF c, QPainterPath* cableOut)
{
    // The cable leaves the plug towards the camera, bends right past the
    // label and hangs down out of the picture.
    QPainterPath cable;
    // The path starts (4, 6) off the plug centre, inside the 19-radius ring drawn later, so the
    // plug hides the cable's start; cableOut is dereferenced, so callers must pass a path.
    cable.moveTo(c + QPointF(4, 6));
    cable.cubicTo(c + QPointF(30, 14), c + QPointF(50, 28), c + QPointF(52, 60));
    cable.cubicTo(c + QPointF(54, 90), c + QPointF(55, 120), c + QPointF(58, 175));
    *cableOut = cable;

    QPainterPathStroker stroker;
    stroker.setWidth(13);
    stroker.setCapStyle(Qt::FlatCap);
    // The 13-wide flat-capped outline matches the pen used below, so the shadow has the cable's
    // shape.
    const QPainterPath body = stroker.createStroke(cable);
    softShadow(p, body, QPointF(6, 6), 5, 170);
    p.strokePath(cable, QPen(QColor(14, 14, 15), 13, Qt::SolidLine, Qt::FlatCap));
    p.strokePath(cable.translated(-2.4, -0.6),
                 QPen(withAlpha(QColor(150, 150, 155), 70), 3, Qt::SolidLine, Qt::FlatCap));
    p.strokePath(cable.translated(-1.6, -0.4),
                 QPen(withAlpha(QColor(220, 220, 225), 60), 1.2, Qt::SolidLine, Qt::FlatCap));

    // Plug: a knurled coupling ring and a rubber boot.
    softShadow(p, ellipsePath(c, 20, 20), QPointF(4, 6), 4, 170);
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    const auto ring =
        withStops(QRadialGradient(c + QPointF(-8, -9), 36),
                  {{0.0, QColor(235, 235, 232)}, {0.5, QColor(140, 142, 140)}, {1.0, QColor(60, 60, 60)}});
    p.setBrush(ring);
    p.drawEllipse(c, 19, 19);
    // Ridges run from 13 to 18.5 inside the 19-radius ring; the 12.5-radius boot drawn next stops
    // half a pixel short of them.
    drawKnurlRing(p, c, 13, 18.5, 56, 100, 130);
    const auto boot = withStops(QRadialGradient(c + QPointF(-4, -5), 18),
                                {{0.0, QColor(80, 80, 84)}, {0.5, QColor(30, 30, 32)}, {1.0, QColor(10, 10, 10)}});
    p.setBrush(boot);
    p.setPen(QPen(QColor(5, 5, 5), 1.0));
    p.drawEllipse(c, 12.5, 12.5);
    p.setPen(QPen(withAlpha(Qt::white, 40), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(0.5, 1), 8, 8);
}

void drawNamePlate(QPainter& p)
{
    // Engraved aluminium plate; the lines are left blank.
    const QRectF plate(84, 150, 328, 78);
    softShadow(p, roundedRectPath(plate, 4), QPointF(3, 4), 3, 120);
    const auto metal =
        withStops(QLinearGradient(plate.topLeft(), plate.bottomRight()),
                  {{0.0, QColor(226, 228, 224)}, {0.5, QColor(198, 200, 196)}, {1.0, QColor(176, 178, 174)}});
    p.setPen(QPen(QColor(120, 122, 118), 1.0));
    p.setBrush(metal);
    p.drawRoundedRect(plate, 4, 4);
    // A local generator with its own fixed seed, so the brushing does not depend on any Rng the
    // caller holds.
    Rng brush(0x0b5e55ed);
    // One 1-pixel strip per row, 2 in from each side; each takes two draws, the first choosing
    // white or black by its sign, the second setting alpha to 8 plus 8 times its magnitude.
    for (double y = plate.top() + 2; y < plate.bottom() - 2; y += 1.0)
        p.fillRect(
            QRectF(plate.left() + 2, y, plate.width() - 4, 1.0),
            withAlpha(brush.signedUnit() > 0 ? Qt::white : Qt::black, int(8 + 8 * std::abs(brush.signedUnit()))));
    // Engraved lines at y 175 and 205, 220 and 160 long about the plate's centre: a 3-pixel dark
    // groove with a 1-pixel light edge under it.
    for (double y : {175.0, 205.0}) {
        const double half = y < 190 ? 110 : 80;
        p.fillRect(QRectF(plate.center().x() - half, y, 2 * half, 3), QColor(90, 92, 90));
        p.fillRect(QRectF(plate.center().x() - half, y + 3, 2 * half, 1), withAlpha(Qt::white, 120));
    }
    for (QPointF s : {plate.topLeft() + QPointF(9, 9), plate.topRight() + QPointF(-9, 9),
                      plate.bottomLeft() + QPointF(9, -9), plate.bottomRight() + QPointF(-9, -9)})
        drawScrew(p, s, 4, 20);

    // Display window in its black surround.
    const QRectF surround(84, 245, 328, 134);
    const auto bezelShade =
        withStops(QLinearGradient(surround.topLeft(), surround.bottomLeft()),
                  {{0.0, QColor(60, 60, 62)}, {0.1, QColor(28, 28, 30)}, {1.0, QColor(12, 12, 13)}});
    drawShadedBlock(p, surround, 6, QPointF(4, 5), 4, bezelShade, QColor(4, 4, 4));
    const QRectF window = surround.adjusted(16, 16, -16, -16);
    const auto glass = withStops(QLinearGradient(window.topLeft(), window.bottomRight()),
                                 {{0.0, QColor(30, 44, 40)}, {1.0, QColor(8, 14, 12)}});
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.setBrush(glass);
    p.drawRect(window);
    QPolygonF reflection;
    reflection << window.topLeft() + QPointF(30, 0) << window.topLeft() + QPointF(110, 0)
               << window.bottomLeft() + QPointF(40, 0) << window.bottomLeft() + QPointF(-10, 0);
    // The slanted reflection band is clipped to the window; restore drops the clip again.
    p.save();
    p.setClipRect(window);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawPolygon(reflection);
    p.restore();
}

} // namespace artwork
