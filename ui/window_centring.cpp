#include "ui/window_centring.h"

#include <algorithm>

namespace ui {

QPoint centredFramePosition(const QRect& available, const QSize& client, const QMargins& frame)
{
    const QSize outer = client.grownBy(frame);
    // Half a pixel left over goes to the right and the bottom.
    const int x = std::max(0, (available.width() - outer.width()) / 2);
    const int y = std::max(0, (available.height() - outer.height()) / 2);
    return available.topLeft() + QPoint(x, y);
}

} // namespace ui
