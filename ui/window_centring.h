#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

/// Where a top-level window's outer frame must stand for the whole window, frame
/// included, to be centred in a screen's available area. frame is the window
/// manager's frame around the client area, all zero where there is none (or it is not
/// known yet), and then the client area itself is centred. A window larger than the
/// area keeps its top-left corner, and so its title bar, inside it.
QPoint centredFramePosition(const QRect& available, const QSize& client, const QMargins& frame);

} // namespace ui
