/*
 * Gives a rendered panel picture the look of a photograph, working in place on 32-bit pixels.
 * texturePanel and addGrain shift each pixel's channels by random amounts from the shared Rng, and
 * photographicFinish then softens, lights and dusts the result. Every pixel takes a fixed number
 * of draws, so one seed and one image size give the same pixels.
 */
#include "tools/photo_finish.h"

#include "tools/painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {

void texturePanel(QImage& image, const QImage& areaMask, Rng& rng)
{
    // areaMask is read one byte per pixel along each row, so it needs an 8-bit format and at least
    // the image's size.
    const int cell = 9;
    // The two spare columns and rows keep gx + 1 and gy + 1 inside the grid at the last pixel:
    // width 100 gives gx up to 11 and gw 13.
    const int gw = image.width() / cell + 2;
    const int gh = image.height() / cell + 2;
    std::vector<double> grid(std::size_t(gw * gh));
    for (double& v : grid)
        v = rng.signedUnit();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* maskLine = areaMask.constScanLine(y);
        const double fy = double(y) / cell;
        const int gy = int(fy);
        const double ty = fy - gy;
        for (int x = 0; x < image.width(); ++x) {
            const double fx = double(x) / cell;
            const int gx = int(fx);
            const double tx = fx - gx;
            // A bilinear blend of the four grid values around the pixel, so the mottling changes
            // smoothly over about nine pixels.
            const double coarse =
                (grid[std::size_t(gy * gw + gx)] * (1 - tx) + grid[std::size_t(gy * gw + gx + 1)] * tx) * (1 - ty)
                + (grid[std::size_t((gy + 1) * gw + gx)] * (1 - tx) + grid[std::size_t((gy + 1) * gw + gx + 1)] * tx)
                      * ty;
            // Drawn before the mask test, so every pixel takes one draw whether or not it is
            // textured, and later draws do not depend on the mask.
            const double fine = rng.signedUnit();
            if (maskLine[x] == 0)
                continue;
            // The mask scales the shift: coarse 0.5 and fine 0.5 at mask 128 give (1.3 + 1.6) ×
            // 128 / 255 ≈ 1.46, rounded to 1; at full mask the shift stays within ±6.
            const int delta = int(std::lround((coarse * 2.6 + fine * 3.2) * maskLine[x] / 255.0));
            const QRgb px = line[x];
            line[x] = qRgba(clampByte(qRed(px) + delta), clampByte(qGreen(px) + delta), clampByte(qBlue(px) + delta),
                            qAlpha(px));
        }
    }
}

void addGrain(QImage& image, Rng& rng)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            const int luma = (qRed(px) * 3 + qGreen(px) * 6 + qBlue(px)) / 10;
            // Runs from 1.6 on white to 3.0 on black, so the grain is stronger in the shadows.
            const double amplitude = 1.6 + 1.4 * (1.0 - luma / 255.0);
            const int d = int(std::lround(rng.signedUnit() * amplitude));
            // dc pushes red and blue apart, giving the grain a faint colour, while d moves all
            // three channels together.
            const int dc = int(std::lround(rng.signedUnit() * 0.8));
            line[x] = qRgba(clampByte(qRed(px) + d + dc), clampByte(qGreen(px) + d), clampByte(qBlue(px) + d - dc),
                            qAlpha(px));
        }
    }
}

void photographicFinish(QImage& image, Rng& rng)
{
    const int w = image.width();
    const int h = image.height();
    // The blur reads from this unchanged copy, so pixels already written do not feed into their
    // neighbours.
    const QImage sharp = image.copy();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* up = reinterpret_cast<const QRgb*>(sharp.constScanLine(std::max(0, y - 1)));
        const auto* mid = reinterpret_cast<const QRgb*>(sharp.constScanLine(y));
        const auto* down = reinterpret_cast<const QRgb*>(sharp.constScanLine(std::min(h - 1, y + 1)));
        for (int x = 0; x < w; ++x) {
            const int xl = std::max(0, x - 1), xr = std::min(w - 1, x + 1);
            auto soft = [&](int (*ch)(QRgb)) {
                // A 1-2-1 binomial kernel whose weights sum to 16, with edges clamped to the
                // nearest row or column; the result keeps 55% of the sharp pixel.
                const int sum = ch(up[xl]) + 2 * ch(up[x]) + ch(up[xr]) + 2 * ch(mid[xl]) + 4 * ch(mid[x])
                                + 2 * ch(mid[xr]) + ch(down[xl]) + 2 * ch(down[x]) + ch(down[xr]);
                return 0.55 * ch(mid[x]) + 0.45 * sum / 16.0;
            };
            // A vignette centred on pixel (420, 380) and scaled by the image size, times a linear
            // fall from 1.05 at the top-left to 0.95 at the bottom-right.
            const double dx = (x - 420.0) / w, dy = (y - 380.0) / h;
            const double light =
                (1.05 - 0.10 * (double(x) / w * 0.55 + double(y) / h * 0.45)) * (1.0 - 0.16 * (dx * dx + dy * dy));
            // Red raised 1% and blue lowered 1.5% warm the tone; qRgb makes every pixel opaque.
            line[x] = qRgb(clampByte(int(std::lround(soft(qRed) * light * 1.01))),
                           clampByte(int(std::lround(soft(qGreen) * light))),
                           clampByte(int(std::lround(soft(qBlue) * light * 0.985))));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Painted after the lighting, so it does not dim them: about 65% light (a draw above -0.3),
    // radius 0.5 to 1.5, alpha 30 to 90, dark ones at half, kept 30 pixels from the sides, 100
    // from the top and 80 from the bottom.
    for (int i = 0; i < 140; ++i) {
        const QPointF at(30 + (rng.signedUnit() + 1) * 0.5 * (w - 60), 100 + (rng.signedUnit() + 1) * 0.5 * (h - 180));
        const double r = 0.5 + 0.5 * (rng.signedUnit() + 1);
        const bool light = rng.signedUnit() > -0.3;
        const int alpha = int(30 + 30 * (rng.signedUnit() + 1));
        p.setBrush(light ? QColor(255, 255, 248, alpha) : QColor(30, 30, 28, alpha / 2));
        p.drawEllipse(at, r, r);
    }
}

} // namespace artwork
