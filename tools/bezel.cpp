/*
 * Builds the frame in two passes. A per-pixel loop sorts each pixel into the white opening, the
 * bevel ring around it, the outer edge band or the face. It takes the colour from the nearest side
 * or a vertical gradient, then adds grain. A QPainter then draws the badge and power lamp over the
 * result. The loop has to come first, because it writes every pixel and would cover anything
 * painted before it.
 */
#include "tools/bezel.h"

#include "tools/painting.h"
#include "tools/rng.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

constexpr int kBezelWidth = 240;
constexpr int kBezelHeight = 215;

} // namespace

QImage drawBezel()
{
    QImage image(kBezelWidth, kBezelHeight, QImage::Format_RGB32);
    // The opening, inclusive pixel bounds. The window's field of view is laid
    // over it, so these numbers are what matters most in this picture.
    const int openLeft = 20, openTop = 22, openRight = 223, openBottom = 187;
    const int inner = 4; // width of the bevel leading down into the opening
    const int outer = 3; // width of the rounded outer edge
    Rng rng(0xbe2e15ULL);

    const QColor faceTop(233, 224, 200);
    const QColor faceBottom(219, 208, 181);
    const QColor litEdge(247, 241, 225);
    const QColor litEdgeSide(241, 233, 213);
    const QColor shadedEdge(178, 167, 141);
    const QColor shadedEdgeSide(192, 181, 155);
    const QColor innerShadow(74, 72, 68);
    const QColor innerLeft(168, 157, 132);
    const QColor innerBottom(246, 240, 223);
    const QColor innerRight(236, 228, 207);

    for (int y = 0; y < kBezelHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kBezelWidth; ++x) {
            QColor c;
            const bool inOpening = x >= openLeft && x <= openRight && y >= openTop && y <= openBottom;
            const bool inInnerBevel =
                x >= openLeft - inner && x <= openRight + inner && y >= openTop - inner && y <= openBottom + inner;
            const int dl = x, dr = kBezelWidth - 1 - x, dt = y, db = kBezelHeight - 1 - y;
            if (inOpening) {
                line[x] = qRgb(255, 255, 255);
                // The opening skips the grain as well, so it stays exact white for the window to
                // lay the field over.
                continue;
            }
            if (inInnerBevel) {
                const int il = x - (openLeft - inner), ir = openRight + inner - x;
                const int it = y - (openTop - inner), ib = openBottom + inner - y;
                // The bevel spans x 16..227 and y 18..191. Ties go to top, then left, then bottom,
                // so corners take the top or left colour: (16, 18) has il = it = 0 and gets the
                // top shade.
                const int m = std::min({il, ir, it, ib});
                // it runs 0..3 over the four rows above the opening, giving mix factors 0, 1/3,
                // 2/3 and 1.
                if (m == it) {
                    // Deep shade under the top edge, darkest right above the glass.
                    c = mix(innerShadow.lighter(125), innerShadow, double(it) / (inner - 1));
                } else if (m == il) {
                    c = innerLeft;
                } else if (m == ib) {
                    c = innerBottom;
                } else {
                    c = innerRight;
                }
            } else if (std::min({dl, dr, dt, db}) < outer) {
                const int m = std::min({dl, dr, dt, db});
                if (m == dt)
                    c = litEdge;
                else if (m == dl)
                    c = litEdgeSide;
                else if (m == db)
                    c = shadedEdge;
                else
                    c = shadedEdgeSide;
            } else {
                c = mix(faceTop, faceBottom, double(y) / kBezelHeight);
                // The face rounds off towards its outer edge.
                const int m = std::min({dl, dr, dt, db});
                if (m < outer + 4) {
                    // Over the four pixels just inside the edge band, m = 3..6 gives k = 1, 0.75,
                    // 0.5 and 0.25, so the edge tint fades from 45% to about 11%.
                    const double k = 1.0 - double(m - outer) / 4.0;
                    const bool lit = (m == dt || m == dl);
                    c = mix(c, lit ? litEdge : shadedEdgeSide, 0.45 * k);
                }
                // And a slight rounding into the opening too.
                const int ml = openLeft - inner - x, mr = x - (openRight + inner), mt = openTop - inner - y,
                          mb = y - (openBottom + inner);
                // Each of these is positive only beyond the bevel on its own side, so the largest
                // is the distance past the bevel box. near 1 or 2 picks a two-pixel ring, weighted
                // 0.35 and 0.175. Bottom and right sides take the lightened inner shadow, top and
                // left the lit edge colour.
                const int near = std::max({ml, mr, mt, mb});
                if (near > 0 && near <= 2) {
                    const bool lit = (near == mb || near == mr);
                    c = mix(c, lit ? innerShadow.lighter(200) : litEdge, 0.35 * (3 - near) / 2.0);
                }
            }
            // One offset goes to all three channels, so it shifts brightness without changing hue.
            const int n = int(std::lround(rng.signedUnit() * 1.5));
            line[x] = qRgb(clampByte(c.red() + n), clampByte(c.green() + n), clampByte(c.blue() + n));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Small recessed badge, left blank, in the middle of the wide lower edge.
    const QRectF badge(100, 197, 40, 8);
    // The badge spans x 100..140, centred on the 240-pixel width, and y 197..205, below the
    // opening's bottom row at 187.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 194, 167));
    p.drawRoundedRect(badge, 3, 3);
    p.setPen(QPen(QColor(190, 179, 152), 1.0));
    // A dark top line and a light bottom line make the badge look pressed in; the 0.5 offset puts
    // the 1-pixel pens on pixel-row centres.
    p.drawLine(badge.topLeft() + QPointF(3, 0.5), badge.topRight() + QPointF(-3, 0.5));
    p.setPen(QPen(QColor(246, 240, 224), 1.0));
    p.drawLine(badge.bottomLeft() + QPointF(3, 0.5), badge.bottomRight() + QPointF(-3, 0.5));
    // Power lamp with its little lens.
    const QPointF led(212, 201);
    p.setPen(QPen(QColor(170, 160, 136), 0.8));
    p.setBrush(QColor(200, 190, 165));
    p.drawEllipse(led, 3.6, 3.6);
    // The lens gradient's centre sits up and to the left, and the 2.4 lens leaves a rim of the 3.6
    // housing showing.
    const auto lamp = withStops(QRadialGradient(led + QPointF(-0.6, -0.6), 3.2),
                                {{0.0, QColor(200, 255, 190)}, {0.5, QColor(60, 200, 70)}, {1.0, QColor(20, 110, 30)}});
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    p.drawEllipse(led, 2.4, 2.4);
    p.end();
    return image;
}

} // namespace artwork
