/*
 * Draws a window pictogram pixel by pixel on a transparent square: a shadow, a framed window with
 * a gradient title bar and a white client area, then a close box and title streak over the bar.
 * Sizes up to 16 use a 15-pixel layout. Larger sizes use a fixed layout ending at column 29 and
 * row 28, so bigger canvases leave the rest clear. put() drops pixels outside the canvas, so sizes
 * under 30 are clipped rather than written out of range.
 */
#include "tools/icon.h"

#include "tools/painting.h"

namespace artwork {

QImage drawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const bool small = size <= 16;
    const int left = small ? 0 : 1;
    const int top = small ? 1 : 2;
    const int right = small ? 14 : 29;
    const int bottom = small ? 14 : 28;
    const int barRows = small ? 3 : 7;
    const QColor frame(32, 56, 104);
    const QColor barTop(120, 172, 245);
    const QColor barBottom(30, 82, 190);

    auto put = [&](int x, int y, const QColor& c) {
        if (x >= 0 && y >= 0 && x < size && y < size)
            icon.setPixelColor(x, y, c);
    };
    // Soft shadow one pixel down and right.
    for (int y = top + 1; y <= bottom + 1; ++y)
        put(right + 1, y, QColor(0, 0, 0, 70));
    for (int x = left + 1; x <= right + 1; ++x)
        put(x, bottom + 1, QColor(0, 0, 0, 70));

    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool border = x == left || x == right || y == top || y == bottom;
            // Row 0 is the first row inside the frame. The bar gradient steps 0, 0.5, 1 over 3
            // rows when small and in sixths over 7 rows otherwise. The first client column and
            // first client row below the bar are grey, giving the client area an inset edge.
            const int row = y - top - 1;
            if (border)
                put(x, y, frame);
            else if (row < barRows)
                put(x, y, mix(barTop, barBottom, barRows > 1 ? double(row) / (barRows - 1) : 0.0));
            else if (!small && row == barRows)
                put(x, y, frame);
            else
                put(x, y,
                    (x == left + 1 || y == top + barRows + (small ? 1 : 2)) ? QColor(222, 226, 232)
                                                                            : QColor(255, 255, 255));
        }

    // Close box at the right end of the title bar.
    if (small) {
        put(right - 3, top + 1, QColor(236, 90, 72));
        put(right - 2, top + 1, QColor(236, 90, 72));
        put(right - 3, top + 2, QColor(236, 90, 72));
        put(right - 2, top + 2, QColor(236, 90, 72));
        // A title, just a light streak.
        for (int x = left + 2; x <= left + 6; ++x)
            put(x, top + 2, QColor(200, 222, 252));
    } else {
        const int bx0 = right - 7, by0 = top + 1;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                // In this 6-by-6 box, the diagonals from 1 to 4 form a white cross; the top row
                // and left column are a lighter edge over the red.
                const bool cross = (x == y || x == 5 - y) && x > 0 && x < 5;
                put(bx0 + x, by0 + y,
                    cross                ? QColor(255, 255, 255)
                    : (y == 0 || x == 0) ? QColor(244, 150, 134)
                                         : QColor(214, 60, 44));
            }
        for (int x = left + 3; x <= left + 12; ++x) {
            put(x, top + 3, QColor(225, 238, 255));
            put(x, top + 4, QColor(225, 238, 255));
        }
    }
    return icon;
}

} // namespace artwork
