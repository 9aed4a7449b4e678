#pragma once

#include <optional>

namespace sim {

/// Places and sizes on the window are single-precision twips: 1/1440 inch, measured
/// from the top-left of the containing area with y growing downward.
using Twips = float;

/// At 96 dots per inch a screen pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;

/// A place computed in double precision, stored as a property holds it: rounded to
/// the nearest single-precision value. Past the largest finite one it becomes an
/// infinity, as the processor's own rounding would, where a plain conversion would be
/// undefined behaviour.
Twips storedTwips(double value);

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

struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The pixel edge nearest to a twip coordinate (halves round up). Only for
/// coordinates already known to lie within the screen's reach: see clippedToPixels.
int pixelEdge(double twips);

/// The twip coordinate of a pixel edge; pixelEdge(twipsOfPixel(p)) == p.
double twipsOfPixel(int pixel);

/// A rectangle's pixels, each edge rounded on its own so that neighbours that share
/// an edge in twips share it in pixels too.
PixelRect toPixels(const TwipRect& rect);

/// The pixels of the part of rect that lies inside clip, or nothing when no part does.
/// Positions are unbounded (a drifting droplet goes on forever), so the rectangle is
/// cut to the clip in floating point before anything becomes an integer.
std::optional<PixelRect> clippedToPixels(const TwipRect& rect, const TwipRect& clip);

} // namespace sim
