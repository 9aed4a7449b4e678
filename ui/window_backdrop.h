#pragma once

#include "sim/controls.h"

#include <QPixmap>
#include <array>

class QPainter;
class QRect;

namespace ui {

/// What the window paints beneath its controls: its teal back colour and the stored
/// pictures, each stretched to its place once, here and not at every paint.
class WindowBackdrop final
{
public:
    WindowBackdrop();

    /// Paints the part of the backdrop that lies in exposed.
    void paint(QPainter& painter, const QRect& exposed) const;

private:
    std::array<QPixmap, sim::kControlCount> m_pictures; // for Image rows
};

} // namespace ui
