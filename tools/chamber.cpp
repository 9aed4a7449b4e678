/*
 * Paints the oil chamber back to front: shadows, the base and lower plate, then the glass, then
 * the lid and inlet cap over it. For the glass, the painter is ended so seeThroughGlass can
 * resample the finished pixels behind the cylinder with a sideways squeeze. The painter is then
 * restarted, with everything up to restore() clipped to the glass outline: interior shade,
 * electrodes on posts, inlet tube, lamp and beam, wall shading and reflections. drawDisc handles
 * every flat round part, filling the side band, stroking its lower edge, shading the face and
 * adding rings and a rim highlight.
 */
#include "tools/chamber.h"

#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

// The band fill covers the whole outline, top ellipse included, so the face fill that follows must
// paint over its upper half.
void drawDisc(QPainter& p, const Disc& d, const QColor& side, const QColor& face, double shine)
{
    p.fillPath(d.outline(), uprightCylinder(d.centre.x() - d.rx, d.centre.x() + d.rx, side, shine));

    // Lower edge of the side catches a little light from the panel.
    QPainterPath lowerEdge;
    // Angles 180 to 360 trace the front half of the bottom ellipse, the only part of the lower
    // edge that faces the viewer.
    lowerEdge.arcMoveTo(QRectF(d.centre.x() - d.rx, d.centre.y() + d.thickness - d.ry, 2 * d.rx, 2 * d.ry), 180);
    lowerEdge.arcTo(QRectF(d.centre.x() - d.rx, d.centre.y() + d.thickness - d.ry, 2 * d.rx, 2 * d.ry), 180, 180);
    p.strokePath(lowerEdge, QPen(withAlpha(Qt::black, 120), 1.2));

    const auto faceShade = withStops(
        QLinearGradient(d.centre.x() - d.rx, d.centre.y() - d.ry, d.centre.x() + d.rx * 0.6, d.centre.y() + d.ry),
        {{0.0, mix(face, Qt::white, 0.35)}, {0.5, face}, {1.0, face.darker(125)}});
    p.fillPath(d.top(), faceShade);

    // Turned rings on the face and a bright front rim where face meets side.
    p.setPen(QPen(withAlpha(Qt::black, 30), 1.0));
    p.setBrush(Qt::NoBrush);
    // Four rings, at 0.35, 0.53, 0.71 and 0.89 of the radii; the next step, 1.07, ends the loop.
    for (double k = 0.35; k < 0.95; k += 0.18)
        p.drawEllipse(d.centre, d.rx * k, d.ry * k);
    QPainterPath frontRim;
    const QRectF faceBox(d.centre.x() - d.rx, d.centre.y() - d.ry, 2 * d.rx, 2 * d.ry);
    // The box is inset by 0.8 so the 1.4-wide stroke stays on the face; 190 to 350 degrees covers
    // the front of the face, short of its left and right ends.
    frontRim.arcMoveTo(faceBox.adjusted(0.8, 0.8, -0.8, -0.8), 190);
    frontRim.arcTo(faceBox.adjusted(0.8, 0.8, -0.8, -0.8), 190, 160);
    p.strokePath(frontRim, QPen(withAlpha(Qt::white, 150), 1.4));
}

// What lies behind a thin-walled glass cylinder, as the camera sees it: hardly
// moved in the middle, squeezed and dimmed where the walls turn edge-on.
void seeThroughGlass(QImage& image, const ChamberGeometry& g)
{
    // The copy is taken before any write, so every sample reads the picture as it was, never a
    // pixel that has already been bent.
    const QRect box = g.glass().boundingRect().toAlignedRect();
    const QImage behind = image.copy(box);
    // The mask's byte per pixel acts as coverage: 0 skips the pixel, and partial values blend at
    // the antialiased outline.
    const QImage glassMask = maskOf({g.glass()}, image.size());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* m = glassMask.constScanLine(y);
        const auto* src = reinterpret_cast<const QRgb*>(behind.constScanLine(y - box.top()));
        for (int x = box.left(); x <= box.right(); ++x) {
            if (m[x] == 0)
                continue;
            // u is the pixel centre's place across the cylinder: -1 at the left wall, 1 at the
            // right.
            const double u = std::clamp((x + 0.5 - g.cx) / g.glassRx, -1.0, 1.0);
            // Samples bend inward near the walls. u = 0.5 reads from 0.488, and u = 1 reads from
            // 0.94, so the strip by each wall shows a squeezed view of what lies a little further
            // in.
            const double bend = u * (0.97 + 0.03 * u * u) - 0.06 * std::pow(std::abs(u), 7) * (u < 0 ? -1 : 1);
            // Back to the copy's coordinates. The 0.5 undoes the pixel-centre offset, and x0, x1
            // and t blend two neighbouring source pixels, clamped to the copy.
            const double sx = g.cx + bend * g.glassRx - 0.5 - box.left();
            const int x0 = std::clamp(int(std::floor(sx)), 0, box.width() - 1);
            const int x1 = std::min(x0 + 1, box.width() - 1);
            const double t = std::clamp(sx - std::floor(sx), 0.0, 1.0);
            const QRgb a = src[x0];
            const QRgb b = src[x1];
            const double edge = std::pow(std::abs(u), 10);
            // Dimming is 0.90 over most of the glass and drops only near the walls: |u| = 0.9
            // gives about 0.76, and |u| = 1 gives 0.50.
            const double dim = 0.90 - 0.40 * edge;
            // Red is cut to 95% and blue to 98%, which tints the view slightly green.
            auto channel = [&](int ca, int cb, double tint) { return (ca * (1 - t) + cb * t) * dim * tint; };
            const double r = channel(qRed(a), qRed(b), 0.95);
            const double gg = channel(qGreen(a), qGreen(b), 1.0);
            const double bb = channel(qBlue(a), qBlue(b), 0.98);
            const double k = m[x] / 255.0;
            const QRgb old = line[x];
            line[x] = qRgb(clampByte(int(std::lround(qRed(old) * (1 - k) + r * k))),
                           clampByte(int(std::lround(qGreen(old) * (1 - k) + gg * k))),
                           clampByte(int(std::lround(qBlue(old) * (1 - k) + bb * k))));
        }
    }
}

void drawInsulatorPost(QPainter& p, double x, double top, double bottom, double width)
{
    p.fillRect(QRectF(x - width / 2, top, width, bottom - top),
               uprightCylinder(x - width / 2, x + width / 2, QColor(225, 222, 210), 0.7));
}

} // namespace

void drawChamber(QPainter& p, QImage& image, const ChamberGeometry& g)
{
    const double cx = g.cx;
    // The heavy parts throw a dark shadow, the glass only a faint one.
    softShadow(p, g.base.outline().united(g.lowerPlate.outline()), QPointF(9, 11), 8, 190);
    softShadow(p, g.glass(), QPointF(12, 12), 10, 55);
    // All shadows go down before any part, so each part painted next covers its own shadow.
    softShadow(p, g.topPlate.outline().united(g.inletCap.outline()), QPointF(12, 14), 10, 150);

    drawDisc(p, g.base, QColor(44, 44, 46), QColor(56, 56, 58), 0.25);
    drawDisc(p, g.lowerPlate, QColor(170, 172, 172), QColor(196, 198, 196), 0.6);

    // Flush the painter before reading pixels back for the glass.
    p.end();
    seeThroughGlass(image, g);
    // begin() resets the painter's settings, so the hints are set again here; any pen, brush or
    // other state the caller had set is gone too.
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.save();
    // Until restore() below, everything is clipped to the glass outline, lower rim ellipse
    // included.
    p.setClipPath(g.glass());

    // Dimmer inside: the glass and the plates keep room light out.
    const auto hush =
        withStops(QLinearGradient(0, g.glassTop, 0, g.glassBottom), {{0.0, withAlpha(QColor(10, 20, 16), 90)},
                                                                     {0.15, withAlpha(QColor(10, 20, 16), 30)},
                                                                     {1.0, withAlpha(QColor(10, 20, 16), 10)}});
    p.fillRect(g.glass().boundingRect(), hush);

    // Electrodes on white insulating posts, the upper one hanging from the lid.
    const Disc upper{{cx, 152}, 104, 9.5, 12};
    // The upper electrode's face is at y 152 and the lower's at 262, so with thickness 12 the gap
    // between them runs from 164 to 262.
    const Disc lower{{cx, 262}, 104, 9.5, 12};
    for (double dx : {-72.0, 72.0}) {
        // Posts go down before the electrodes so the discs cover their ends. Upper posts run from
        // 93 to 156. Lower posts run from the lower electrode's bottom at 274 to 4 past the lower
        // plate's centre.
        drawInsulatorPost(p, cx + dx, 93, upper.centre.y() + 4, 10);
        drawInsulatorPost(p, cx + dx, lower.centre.y() + lower.thickness, g.lowerPlate.centre.y() + 4, 10);
    }
    // Oil inlet tube down the middle.
    p.fillRect(QRectF(cx - 3, 90, 6, upper.centre.y() - 88),
               uprightCylinder(cx - 3, cx + 3, QColor(180, 182, 184), 0.9));
    // The tube ends at y 154, inside the upper electrode's face, which is drawn over it here.
    const QColor brass(196, 160, 92);
    drawDisc(p, lower, brass.darker(110), brass, 0.55);
    drawDisc(p, upper, brass.darker(110), brass, 0.55);

    // Lamp on its post at the left, shining across the gap between the plates.
    const QPointF bulb(cx - 106, 214);
    drawInsulatorPost(p, cx - 126, 222, g.lowerPlate.centre.y() + 2, 8);
    p.fillRect(QRectF(cx - 140, 204, 30, 20), lyingCylinder(204, 224, QColor(40, 40, 42), 0.5));
    p.fillRect(QRectF(cx - 112, 206, 5, 16), lyingCylinder(206, 222, QColor(190, 170, 120), 0.8));
    // The beam widens from 12 px at the bulb to the span 172..254 at cx + 120, staying 8 px clear
    // of both electrodes.
    QPolygonF beam;
    beam << bulb + QPointF(0, -6) << QPointF(cx + 120, upper.centre.y() + upper.thickness + 8)
         << QPointF(cx + 120, lower.centre.y() - 8) << bulb + QPointF(0, 6);
    QPainterPath beamPath;
    beamPath.addPolygon(beam);
    beamPath.closeSubpath();
    // Haze in the beam: brightest near the lamp, fading across the gap.
    for (int i = 0; i < 4; ++i) {
        // The rectangles, 60, 120, 180 and 240 wide from the bulb, are nested, so the first 60 px
        // of beam get four layers of haze and the far end only one.
        QPainterPath part = beamPath.intersected(roundedRectPath(QRectF(bulb.x(), 140, 60.0 * (i + 1), 160), 0));
        softShadow(p, part, QPointF(0, 0), 5, 40, QColor(255, 246, 215));
    }
    p.setPen(Qt::NoPen);
    const auto glow = withStops(QRadialGradient(bulb + QPointF(4, 0), 60), {{0.0, QColor(255, 255, 240, 255)},
                                                                            {0.12, QColor(255, 246, 205, 220)},
                                                                            {0.4, QColor(255, 230, 170, 70)},
                                                                            {1.0, QColor(255, 220, 150, 0)}});
    p.setBrush(glow);
    p.drawEllipse(bulb + QPointF(4, 0), 60, 60);
    // The glass itself: edge-on walls, the shade under the lid, and the
    // long reflections of the room lights.
    const auto walls =
        withStops(QLinearGradient(cx - g.glassRx, 0, cx + g.glassRx, 0), {{0.00, QColor(40, 70, 60, 200)},
                                                                          {0.03, QColor(120, 150, 140, 90)},
                                                                          {0.07, QColor(200, 220, 215, 20)},
                                                                          {0.93, QColor(200, 220, 215, 20)},
                                                                          {0.97, QColor(110, 140, 130, 100)},
                                                                          {1.00, QColor(30, 55, 45, 210)}});
    // Nearly opaque and dark at both ends of the glass width and almost clear from 7% to 93%, so
    // the walls read as edge-on.
    p.fillRect(g.glass().boundingRect(), walls);

    // u and halfWidth are measured from the centre in units of glassRx; alpha is the opacity at
    // the streak's middle.
    struct Streak
    {
        double u;
        double halfWidth;
        int alpha;
    };
    const Streak streaks[] = {{-0.80, 0.035, 210}, {-0.66, 0.10, 70}, {-0.40, 0.018, 90},
                              {0.52, 0.05, 50},    {0.84, 0.03, 150}, {0.90, 0.012, 200}};
    for (const Streak& s : streaks) {
        // For the first streak with glassRx 142, x0 = cx - 0.835 * 142 ≈ cx - 118.6 and x1 ≈ cx -
        // 108.6, about 10 px wide.
        const double x0 = cx + (s.u - s.halfWidth) * g.glassRx;
        const double x1 = cx + (s.u + s.halfWidth) * g.glassRx;
        const auto across = withStops(
            QLinearGradient(x0, 0, x1, 0),
            {{0.0, QColor(255, 255, 255, 0)}, {0.5, QColor(255, 255, 255, s.alpha)}, {1.0, QColor(255, 255, 255, 0)}});
        // Each streak runs from 22 px below the glass top to 8 px above glassBottom.
        p.fillRect(QRectF(x0, g.glassTop + 22, x1 - x0, g.glassBottom - g.glassTop - 30), across);
    }
    // Streaks fade out towards the rims.
    const auto rimShade = withStops(QLinearGradient(0, g.glassTop, 0, g.glassTop + 48),
                                    {{0.0, QColor(20, 30, 25, 150)}, {1.0, QColor(20, 30, 25, 0)}});
    p.fillRect(QRectF(cx - g.glassRx, g.glassTop, 2 * g.glassRx, 48), rimShade);
    // Glint of the lamp on the far wall.
    const auto glint = withStops(QRadialGradient(QPointF(cx + 124, 214), 16),
                                 {{0.0, QColor(255, 250, 225, 170)}, {1.0, QColor(255, 250, 225, 0)}});
    p.setBrush(glint);
    p.drawEllipse(QPointF(cx + 124, 214), 8, 26);
    // This ends the glass clip, so the rim strokes below may reach past the glass outline.
    p.restore();

    // Lower rim of the cylinder where it stands in its groove.
    const QRectF rimBox(cx - g.glassRx, g.glassBottom - g.glassRy, 2 * g.glassRx, 2 * g.glassRy);
    QPainterPath frontRim;
    frontRim.arcMoveTo(rimBox, 180);
    frontRim.arcTo(rimBox, 180, 180);
    // The dark stroke, 1.5 px lower, goes first and the light one over it, giving the front rim a
    // bright edge with shade beneath.
    p.strokePath(frontRim.translated(0, 1.5), QPen(QColor(30, 40, 35, 160), 2.0));
    p.strokePath(frontRim, QPen(QColor(235, 245, 240, 200), 1.3));
    QPainterPath backRim;
    backRim.arcMoveTo(rimBox, 0);
    backRim.arcTo(rimBox, 0, 180);
    p.strokePath(backRim, QPen(QColor(235, 245, 240, 70), 1.0));

    // The lid is drawn after the glass so it covers the glass's upper end. With the default
    // geometry, its bottom ellipse reaches y 93, below glassTop at 80.
    drawDisc(p, g.topPlate, QColor(168, 170, 170), QColor(200, 202, 200), 0.65);
    // Four cap screws on the lid.
    for (double a : {200.0, 250.0, 290.0, 340.0}) {
        const double rad = qDegreesToRadians(a);
        // Screen y grows downward and sin is negative from 200 to 340 degrees, so all four screws
        // land on the front half of the lid, at 0.8 of its radii. For example, 250 degrees gives
        // about (cx - 43.2, 67.3).
        const QPointF at(cx + 0.8 * g.topPlate.rx * std::cos(rad),
                         g.topPlate.centre.y() - 0.8 * g.topPlate.ry * std::sin(rad));
        const auto head = withStops(QRadialGradient(at + QPointF(-1.2, -1), 4.5),
                                    {{0.0, QColor(250, 250, 248)}, {1.0, QColor(90, 92, 90)}});
        p.setPen(QPen(QColor(60, 60, 60), 0.6));
        p.setBrush(head);
        p.drawEllipse(at, 4.2, 2.6);
        p.setPen(QPen(QColor(50, 50, 50), 1.0));
        p.drawLine(at + QPointF(-2.5, 0), at + QPointF(2.5, 0));
    }
    softShadow(p, g.inletCap.outline(), QPointF(5, 3), 3, 140);
    drawDisc(p, g.inletCap, QColor(40, 40, 42), QColor(70, 70, 72), 0.35);
    // Knurl on the cap's side.
    p.save();
    // The clip is the outline minus the top face, so the knurl lines stay on the side band.
    p.setClipPath(g.inletCap.outline().subtracted(g.inletCap.top()));
    for (double x = cx - g.inletCap.rx + 2; x < cx + g.inletCap.rx; x += 3.0) {
        const double u = (x - cx) / g.inletCap.rx;
        // Line brightness peaks at u = -0.3, left of centre, and is zero for u of 0.7 or more.
        p.setPen(QPen(withAlpha(Qt::white, int(40 * std::max(0.0, 1 - std::abs(u + 0.3)))), 1.0));
        p.drawLine(QPointF(x, g.inletCap.centre.y()), QPointF(x, g.inletCap.centre.y() + g.inletCap.thickness + 5));
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 8, 8));
    p.drawEllipse(QPointF(cx, g.inletCap.centre.y()), 6, 1.8);
}

} // namespace artwork
