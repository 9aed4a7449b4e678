/*
 * Paints a microscope column standing on a camera body, then adds the column and camera outlines
 * to the caller's silhouette list. Each part is filled in back-to-front order, so later parts
 * cover the edges of earlier ones where they overlap. Both drop shadows are painted first so that
 * they lie under every part rather than over it. drawSideKnob supplies the four focusing knobs,
 * and the shared painting helpers supply the cylinder shading, screws and shadows.
 */
#include "tools/microscope.h"

#include "tools/painting.h"
#include "tools/panel_fittings.h"

#include <QRadialGradient>

namespace artwork {

namespace {

// A focusing knob seen from the side: its axis runs left-right.
void drawSideKnob(QPainter& p, const QRectF& body, const QColor& base)
{
    // The shadow goes down before the fill so that the knob's own body covers the part of the
    // shadow that sits beneath it.
    softShadow(p, roundedRectPath(body, 3), QPointF(5, 7), 4, 160);
    p.fillRect(body, lyingCylinder(body.top(), body.bottom(), base, 0.45));
    // Knurling is a dark stripe every 3 px with a short highlight just to its right. For the 28 px
    // knob at x=688, stripes start at 689.5 and stop before 715, which gives 9 ridges.
    for (double x = body.left() + 1.5; x < body.right() - 1; x += 3.0) {
        p.fillRect(QRectF(x, body.top() + 1, 1.2, body.height() - 2), withAlpha(Qt::black, 90));
        p.fillRect(QRectF(x + 1.2, body.top() + 2, 0.8, body.height() * 0.35), withAlpha(Qt::white, 40));
    }
    p.setPen(QPen(withAlpha(Qt::black, 160), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, 3, 3);
}

} // namespace

// Every shape is placed in fixed canvas coordinates. The column is centred on mx, while the camera
// spans 722–880, so its centre sits at 801, to the right of the column axis.
void drawMicroscope(QPainter& p, std::vector<QPainterPath>& silhouette)
{
    const double mx = 782;
    const QColor anodised(38, 39, 42);

    const QRectF upperTube(mx - 19, 418, 38, 142);
    const QRectF block(mx - 45, 555, 90, 100);
    const QRectF lowerTube(mx - 17, 652, 34, 80);
    const QRectF mount(mx - 30, 726, 60, 18);
    const QRectF camera(722, 742, 158, 130);

    // The four column parts are merged into one outline so that a single shadow and a single
    // silhouette entry cover them without doubled edges where they overlap.
    QPainterPath column = roundedRectPath(upperTube, 2)
                              .united(roundedRectPath(block, 6))
                              .united(roundedRectPath(lowerTube, 2))
                              .united(roundedRectPath(mount, 2));
    softShadow(p, column, QPointF(9, 10), 7, 170);
    softShadow(p, roundedRectPath(camera, 9), QPointF(10, 10), 9, 190);

    // The upper tube is filled before the block so that the block, which starts at 555, covers the
    // tube's lower 5 px.
    p.fillRect(upperTube, uprightCylinder(upperTube.left(), upperTube.right(), anodised, 0.35));
    // Chrome coupling under the chamber and a knurled clamp ring.
    const QRectF coupling(mx - 22, 418, 44, 12);
    p.fillRect(coupling, uprightCylinder(coupling.left(), coupling.right(), QColor(180, 182, 182), 0.8));
    const QRectF clamp(mx - 23, 470, 46, 16);
    p.fillRect(clamp, uprightCylinder(clamp.left(), clamp.right(), QColor(60, 60, 62), 0.4));
    // Ridges are spaced 2.6 px apart from 761 to just below 804, which gives 17 across the 46 px
    // clamp.
    for (double x = clamp.left() + 2; x < clamp.right() - 1; x += 2.6)
        p.fillRect(QRectF(x, clamp.top(), 1.0, clamp.height()), withAlpha(Qt::black, 110));
    p.setPen(QPen(withAlpha(Qt::white, 90), 1.0));
    p.drawLine(QPointF(clamp.left() + 3, clamp.top() + 0.5), QPointF(clamp.right() - 3, clamp.top() + 0.5));

    // Focusing block with the rack behind its slot.
    const auto blockShade = withStops(
        QLinearGradient(block.left(), 0, block.right(), 0),
        {{0.0, QColor(90, 92, 96)}, {0.15, QColor(66, 68, 72)}, {0.85, QColor(42, 43, 46)}, {1.0, QColor(20, 20, 22)}});
    p.setPen(QPen(QColor(14, 14, 15), 1.0));
    p.setBrush(blockShade);
    p.drawRoundedRect(block, 6, 6);
    p.setPen(QPen(withAlpha(Qt::white, 80), 1.0));
    p.drawLine(block.topLeft() + QPointF(6, 1.2), block.topRight() + QPointF(-6, 1.2));
    // The dark slot spans 565–645 inside the block. The rack teeth then run from 567 while y stays
    // below 644, giving 26 teeth 3 px apart.
    p.fillRect(QRectF(mx - 5, block.top() + 10, 10, block.height() - 20), QColor(16, 16, 17));
    for (double y = block.top() + 12; y < block.bottom() - 11; y += 3.0)
        p.fillRect(QRectF(mx - 3.5, y, 7, 1.2), QColor(95, 95, 98));
    for (QPointF s : {block.topLeft() + QPointF(9, 9), block.topRight() + QPointF(-9, 9),
                      block.bottomLeft() + QPointF(9, -9), block.bottomRight() + QPointF(-9, -9)})
        drawScrew(p, s, 3.6, 30);

    // Axle and the coarse and fine knobs on both sides.
    const double axleY = 600;
    // Each axle spans the gap between the block edge and the larger knob. The knobs are painted
    // afterwards so that they cover the axle ends.
    p.fillRect(QRectF(715, axleY - 8, 23, 16), lyingCylinder(axleY - 8, axleY + 8, QColor(170, 172, 172), 0.8));
    p.fillRect(QRectF(827, axleY - 8, 22, 16), lyingCylinder(axleY - 8, axleY + 8, QColor(170, 172, 172), 0.8));
    drawSideKnob(p, QRectF(688, axleY - 33, 28, 66), QColor(36, 36, 38));
    drawSideKnob(p, QRectF(665, axleY - 19, 23, 38), QColor(36, 36, 38));
    drawSideKnob(p, QRectF(848, axleY - 33, 28, 66), QColor(36, 36, 38));
    drawSideKnob(p, QRectF(876, axleY - 19, 22, 38), QColor(36, 36, 38));

    // The lower tube is painted after the block so that it covers the block's bottom 3 px, where
    // the two overlap from 652 to 655.
    p.fillRect(lowerTube, uprightCylinder(lowerTube.left(), lowerTube.right(), anodised, 0.35));
    p.fillRect(mount, uprightCylinder(mount.left(), mount.right(), QColor(176, 178, 178), 0.85));
    p.setPen(QPen(withAlpha(Qt::black, 120), 1.0));
    for (double y = mount.top() + 4; y < mount.bottom(); y += 4)
        p.drawLine(QPointF(mount.left(), y), QPointF(mount.right(), y));

    // Camera body: a dark anodised box with bevelled edges.
    const auto face = withStops(QLinearGradient(camera.topLeft(), camera.bottomLeft()),
                                {{0.0, QColor(78, 80, 86)}, {0.08, QColor(56, 58, 63)}, {1.0, QColor(30, 31, 34)}});
    p.setPen(QPen(QColor(10, 10, 12), 1.2));
    p.setBrush(face);
    p.drawRoundedRect(camera, 9, 9);
    const auto sideLight =
        withStops(QLinearGradient(camera.left(), 0, camera.right(), 0), {{0.0, QColor(255, 255, 255, 60)},
                                                                         {0.04, QColor(255, 255, 255, 0)},
                                                                         {0.96, QColor(0, 0, 0, 0)},
                                                                         {1.0, QColor(0, 0, 0, 90)}});
    // The horizontal light-and-dark fade is clipped to the rounded outline so that it does not
    // spill past the bevelled corners.
    p.fillPath(roundedRectPath(camera, 9), sideLight);
    p.setPen(QPen(withAlpha(Qt::white, 90), 1.0));
    p.drawLine(camera.topLeft() + QPointF(9, 1.3), camera.topRight() + QPointF(-9, 1.3));
    // Cooling grooves and a status lamp.
    for (int i = 0; i < 5; ++i) {
        // There are five grooves at y 790, 799, …, 826, each a 2.2 px dark line with a 1 px
        // highlight beneath it.
        const double y = 790 + i * 9.0;
        p.fillRect(QRectF(camera.left() + 20, y, camera.width() - 40, 2.2), QColor(16, 16, 18));
        p.fillRect(QRectF(camera.left() + 20, y + 2.2, camera.width() - 40, 1.0), withAlpha(Qt::white, 35));
    }
    drawScrew(p, camera.topLeft() + QPointF(11, 11), 3.4, 60);
    drawScrew(p, camera.topRight() + QPointF(-11, 11), 3.4, 100);
    const auto led =
        withStops(QRadialGradient(QPointF(858, 762), 7),
                  {{0.0, QColor(210, 255, 200)}, {0.35, QColor(60, 220, 70)}, {1.0, QColor(60, 220, 70, 0)}});
    // With no pen, the lamp has no outline and its gradient fades to full transparency at the 7 px
    // radius.
    p.setPen(Qt::NoPen);
    p.setBrush(led);
    p.drawEllipse(QPointF(858, 762), 7, 7);

    // The camera is appended before the column, so callers receive the two outlines in that order.
    silhouette.push_back(roundedRectPath(camera, 9));
    silhouette.push_back(column);
}

} // namespace artwork
