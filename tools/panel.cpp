/*
 * Renders the whole front view in one function: the case and panel, the panel texture through a
 * mask, the recess shadow, screws, printed legends and every part, then a photographic finish and
 * grain, and finally a cut-out on a flat teal surround. While painting it gathers in silhouette
 * the case outline and the outlines of other parts; pixels outside their union become teal. One
 * Rng is passed in turn to texturePanel, photographicFinish and addGrain.
 */
#include "tools/panel.h"

#include "tools/chamber.h"
#include "tools/microscope.h"
#include "tools/painting.h"
#include "tools/panel_controls.h"
#include "tools/panel_fittings.h"
#include "tools/photo_finish.h"
#include "tools/rng.h"
#include "tools/screen_print.h"

#include <QPainterPathStroker>
#include <QRadialGradient>

#include <vector>

namespace artwork {

namespace {

// Image size in pixels; the cut-out loop walks exactly these bounds.
constexpr int kPanelWidth = 1020;
constexpr int kPanelHeight = 846;

// The window's own background colour. The photograph is cut out on it so the
// surround melts into the window; it must stay exact, not merely close.
constexpr QRgb kTeal = 0xff008080;

} // namespace

QImage drawPanel()
{
    const QSize size(kPanelWidth, kPanelHeight);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0));
    Rng rng(0x0d1e5eedULL);

    // Insets of 17 and 20 shrink the corner radius from 52 to 36 and 32, keeping groove and panel
    // corners near parallel to the case's; the 3-pixel band between them is the near-black groove.
    const QRectF caseRect(1, 90, 969, 705);
    const QPainterPath casePath = roundedRectPath(caseRect, 52);
    const QPainterPath groove = roundedRectPath(caseRect.adjusted(17, 17, -17, -17), 36);
    const QPainterPath panelPath = roundedRectPath(caseRect.adjusted(20, 20, -20, -20), 32);
    std::vector<QPainterPath> silhouette{casePath};

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Case rim: black plastic with a dull sheen from the upper left.
    const auto rim = withStops(QLinearGradient(0, caseRect.top(), 0, caseRect.bottom()), {{0.00, QColor(74, 76, 78)},
                                                                                          {0.03, QColor(40, 41, 43)},
                                                                                          {0.50, QColor(24, 25, 26)},
                                                                                          {1.00, QColor(12, 12, 13)}});
    p.fillPath(casePath, rim);
    const auto sheen = withStops(QRadialGradient(QPointF(260, 100), 620),
                                 {{0.0, QColor(255, 255, 255, 34)}, {1.0, QColor(255, 255, 255, 0)}});
    p.fillPath(casePath, sheen);
    const auto edgeLight = withStops(
        QLinearGradient(caseRect.topLeft(), caseRect.bottomRight()),
        {{0.0, QColor(255, 255, 255, 110)}, {0.5, QColor(255, 255, 255, 25)}, {1.0, QColor(255, 255, 255, 0)}});
    p.strokePath(roundedRectPath(caseRect.adjusted(2, 2, -2, -2), 50), QPen(QBrush(edgeLight), 1.6));
    // The rim is a rounded moulding: a broad soft glint along its crown and
    // a dark crease where it turns down to the panel.
    const auto crown = withStops(
        QLinearGradient(caseRect.topLeft(), caseRect.bottomRight()),
        {{0.0, QColor(255, 255, 255, 46)}, {0.6, QColor(255, 255, 255, 14)}, {1.0, QColor(255, 255, 255, 6)}});
    for (int i = 0; i < 3; ++i)
        p.strokePath(roundedRectPath(caseRect.adjusted(6 + i, 6 + i, -6 - i, -6 - i), 46 - i),
                     QPen(QBrush(crown), 1.0));
    p.strokePath(roundedRectPath(caseRect.adjusted(14, 14, -14, -14), 39), QPen(QColor(0, 0, 0, 120), 1.5));
    p.fillPath(groove, QColor(6, 6, 6));

    // The front panel, lit from the upper left.
    const auto paint =
        withStops(QLinearGradient(caseRect.topLeft(), caseRect.bottomRight()),
                  {{0.0, QColor(202, 211, 196)}, {0.45, QColor(190, 200, 185)}, {1.0, QColor(170, 180, 165)}});
    p.fillPath(panelPath, paint);
    const auto hotspot = withStops(QRadialGradient(QPointF(330, 240), 560),
                                   {{0.0, QColor(255, 255, 250, 34)}, {1.0, QColor(255, 255, 250, 0)}});
    p.fillPath(panelPath, hotspot);
    // The painter is ended because texturePanel works on the image's pixels; begin below starts it
    // with default settings, hence the render hints are set again.
    p.end();

    const QImage panelMask = maskOf({panelPath}, size);
    texturePanel(image, panelMask, rng);

    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    {
        // The panel sits a few millimetres below the rim, which shades its
        // upper and left edges.
        const QRectF r = panelPath.boundingRect().adjusted(-30, -30, 30, 30);
        QPainterPath outside;
        outside.addRect(r);
        // The panel is shifted by (4, 5) before being cut out, so the dark region reaches that far
        // onto its top and left edges; after the blur and the clip to the panel only that strip
        // shows, fading inwards.
        outside = outside.subtracted(panelPath.translated(4, 5));
        // The 30-pixel margin keeps the blur's transparent-edge fade, 12 pixels for radius 4, well
        // away from the panel.
        QImage layer(r.toAlignedRect().size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-r.topLeft());
        lp.fillPath(outside, QColor(10, 14, 10, 190));
        lp.end();
        blur(layer, 4);
        p.save();
        p.setClipPath(panelPath);
        p.drawImage(r.topLeft(), layer);
        p.restore();
        const auto lip = withStops(
            QLinearGradient(caseRect.topLeft(), caseRect.bottomRight()),
            {{0.0, QColor(255, 255, 255, 0)}, {0.6, QColor(255, 255, 255, 20)}, {1.0, QColor(255, 255, 255, 90)}});
        // The lip gradient rises from clear at the upper left to alpha 90 at the lower right, so
        // only the lower-right edge catches light.
        p.strokePath(panelPath, QPen(QBrush(lip), 1.4));
    }

    // Panel fixing screws in the corners that stay clear of the parts.
    drawScrew(p, QPointF(44, 133), 7.5, 35);
    drawScrew(p, QPointF(41, 740), 7.5, 110);
    drawScrew(p, QPointF(928, 752), 7.5, 70);

    drawNamePlate(p);

    // Printed legends.
    drawCurvedArrow(p, QPointF(137, 537), 57);
    drawCurvedArrow(p, QPointF(340, 537), 57);
    printText(p, QRectF(420, 512, 232, 24), QStringLiteral("电压调节"), 17, Qt::AlignLeft | Qt::AlignVCenter, true);
    printText(p, QRectF(420, 540, 232, 24), QStringLiteral("注意：高压，请勿触摸电极"), 15,
              Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(421, 537.5), QPointF(640, 537.5));
    printText(p, QRectF(97, 724, 80, 22), QStringLiteral("工作电压"), 16);
    printText(p, QRectF(290, 729, 80, 22), QStringLiteral("升降电压"), 16);
    printText(p, QRectF(422, 731, 80, 22), QStringLiteral("计时器"), 16);
    printText(p, QRectF(552, 733, 80, 22), QStringLiteral("CCD电源"), 16);
    printText(p, QRectF(510, 359, 40, 22), QStringLiteral("开"), 17, Qt::AlignCenter, true);
    printText(p, QRectF(852, 546, 50, 18), QStringLiteral("复位"), 13);

    // Chamber first: its base shadow falls where the microscope hangs below.
    ChamberGeometry chamber;
    // The microscope is painted before the chamber, so the chamber and its shadow cover it where
    // they overlap; the chamber outline is read after drawChamber has run.
    drawMicroscope(p, silhouette);
    drawChamber(p, image, chamber);
    silhouette.push_back(chamber.outline());

    drawSquareSocket(p, QRectF(515, 153, 35, 35));
    drawToggleSwitch(p, QPointF(530, 404));
    drawBigKnob(p, QPointF(137, 537));
    drawBigKnob(p, QPointF(340, 537));
    drawRedButton(p, QPointF(877, 525));
    drawLeverSwitch(p, QPointF(150, 673), 113);
    drawLeverSwitch(p, QPointF(338, 678), 307);
    drawScrew(p, QPointF(234, 752), 10.5, 55);
    drawRoundSocket(p, QPointF(462, 700), 14);
    drawRoundSocket(p, QPointF(592, 700), 14);
    QPainterPath cable;
    // The cable path comes back through the pointer so its outline can join the silhouette;
    // starting at the socket's y of 700 it ends at 875, below the 846-pixel bottom.
    drawPlugAndCable(p, QPointF(592, 700), &cable);
    {
        QPainterPathStroker stroker;
        // Width 13 with flat caps matches the stroke drawPlugAndCable paints, so the cut-out
        // follows the painted cable.
        stroker.setWidth(13);
        stroker.setCapStyle(Qt::FlatCap);
        silhouette.push_back(stroker.createStroke(cable));
    }
    p.end();

    // Finish and grain come after all painting and before the cut-out, so the teal written next is
    // untouched by them.
    photographicFinish(image, rng);
    addGrain(image, rng);

    // Cut the object out onto the teal surround. Outside the silhouette the
    // pixel is set, not blended, so it stays exactly the window colour.
    const QImage cutout = maskOf(silhouette, size);
    for (int y = 0; y < kPanelHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* m = cutout.constScanLine(y);
        for (int x = 0; x < kPanelWidth; ++x) {
            const int a = m[x];
            if (a == 0) {
                line[x] = kTeal;
            } else if (a < 255) {
                const QRgb px = line[x];
                auto blend = [a](int over, int under) { return (over * a + under * (255 - a) + 127) / 255; };
                line[x] = qRgb(blend(qRed(px), qRed(kTeal)), blend(qGreen(px), qGreen(kTeal)),
                               blend(qBlue(px), qBlue(kTeal)));
            } else {
                // Full coverage keeps the pixel and forces the top byte to 0xff, as RGB32 pixels
                // require.
                line[x] |= 0xff000000;
            }
        }
    }
    return image;
}

} // namespace artwork
