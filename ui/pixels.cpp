/*
 * Converts twip rectangles to pixel rectangles with each edge rounded on its own, and clips in
 * floating point first when a place may lie beyond integer range.
 */
#include "ui/pixels.h"

#include <algorithm>

namespace ui {

QRect toPixels(const TwipRect& rect)
{
    const int x = pixelEdge(rect.left);
    const int y = pixelEdge(rect.top);
    return {x, y, pixelEdge(rect.right()) - x, pixelEdge(rect.bottom()) - y};
}

std::optional<QRect> clippedToPixels(const TwipRect& rect, const TwipRect& clip)
{
    // NaN fails every comparison below and so counts as outside.
    const double left = std::max(rect.left, clip.left);
    const double top = std::max(rect.top, clip.top);
    const double right = std::min(rect.right(), clip.right());
    const double bottom = std::min(rect.bottom(), clip.bottom());
    // An overlap that is empty or inverted yields nothing, as when a rectangle only touches the
    // clip's edge.
    if (!(left < right && top < bottom))
        return std::nullopt;
    return toPixels({left, top, right - left, bottom - top});
}

} // namespace ui
