#pragma once

#include <QImage>

namespace artwork {

/// panel.bmp: the apparatus in its carrying case, photographed from the front and
/// cut out on the window's teal. The window places its controls over fixed spots of
/// it, so the parts drawn here keep their places; move one and the window's layout
/// no longer matches the picture.
QImage drawPanel();

} // namespace artwork
