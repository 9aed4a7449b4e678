#pragma once

#include <QRect>
#include <cmath>
#include <optional>

namespace ui {

/// At 96 dots per inch a screen pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;

/// A rectangle in twips for arithmetic: double precision holds any single-precision
/// place exactly and leaves room for sums that single precision would round.
struct TwipRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

/// The pixel edge nearest to a twip coordinate (halves round up), counted in pixels but
/// still in floating point: infinities and NaN pass through, so that a place can be
/// clipped before anything becomes an integer. Every twip place reaches the screen
/// through this one rounding.
inline double nearestPixelEdge(double twips)
{
    return std::floor(twips / kTwipsPerPixel + 0.5);
}

/// The twip coordinate of the pixel edge nearest to a twip coordinate.
inline double snappedToPixel(double twips)
{
    return nearestPixelEdge(twips) * kTwipsPerPixel;
}

/// The pixel edge nearest to a twip coordinate, as an integer. Only for coordinates
/// already known to lie within the screen's reach: see clippedToPixels.
inline int pixelEdge(double twips)
{
    return static_cast<int>(nearestPixelEdge(twips));
}

/// A rectangle's pixels, each edge rounded on its own so that neighbours that share
/// an edge in twips share it in pixels too.
QRect toPixels(const TwipRect& rect);

/// The pixels of the part of rect that lies inside clip, or nothing when no part does.
/// Positions are unbounded (a drifting droplet goes on forever), so the rectangle is
/// cut to the clip in floating point before anything becomes an integer.
std::optional<QRect> clippedToPixels(const TwipRect& rect, const TwipRect& clip);

} // namespace ui
