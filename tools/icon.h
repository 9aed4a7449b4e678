#pragma once

#include <QImage>

namespace artwork {

/// The application icon, size pixels square (16 or 32), in hand-placed pixels: at
/// these sizes a scaled drawing turns to mush.
QImage drawIcon(int size);

} // namespace artwork
