#pragma once

#include "sim/twips.h"

#include <QRect>

namespace ui {

/// Where a rectangle of the stored layout stands in the window's pixels.
inline QRect pixelsOf(const sim::TwipRect& r)
{
    const sim::PixelRect p = sim::toPixels(r);
    return {p.x, p.y, p.width, p.height};
}

} // namespace ui
