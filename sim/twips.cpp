#include "sim/twips.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sim {

Twips storedTwips(double value)
{
    // Halfway between the largest float and the next power of two: from there on,
    // round-to-nearest gives infinity.
    static const double kOverflow = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 127 - 24);
    if (value >= kOverflow)
        return std::numeric_limits<float>::infinity();
    if (value <= -kOverflow)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value); // NaN converts as NaN
}

int pixelEdge(double twips)
{
    return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5));
}

double twipsOfPixel(int pixel)
{
    return static_cast<double>(pixel) * kTwipsPerPixel;
}

PixelRect toPixels(const TwipRect& rect)
{
    const int x = pixelEdge(rect.left);
    const int y = pixelEdge(rect.top);
    return {x, y, pixelEdge(rect.right()) - x, pixelEdge(rect.bottom()) - y};
}

std::optional<PixelRect> clippedToPixels(const TwipRect& rect, const TwipRect& clip)
{
    // NaN fails every comparison below and so counts as outside.
    const double left = std::max(rect.left, clip.left);
    const double top = std::max(rect.top, clip.top);
    const double right = std::min(rect.right(), clip.right());
    const double bottom = std::min(rect.bottom(), clip.bottom());
    if (!(left < right && top < bottom))
        return std::nullopt;
    return toPixels({left, top, right - left, bottom - top});
}

} // namespace sim
