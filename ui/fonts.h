#pragma once

#include <QFont>

namespace ui {

/// A font as the layout asks for it: a face name, a size in hundredths of a point
/// and a weight (400 regular, 700 bold).
struct RequestedFont
{
    const char* face;
    int centipoints;
    int weight;
};

/// The layout asks for its faces by their Windows names. Debian has none of them, so
/// each name is mapped to installed Chinese faces of the same style (a Song face for
/// 宋体, a Kai face for 楷体_GB2312 and, lacking a clerical face, for 隶书 too) with a
/// plain fallback, so that no caption ever shows empty boxes. Call once after the
/// QApplication exists.
void installFontSubstitutes();

/// The font asked for, sized in pixels (96 dots per inch) so that the captions fit
/// their buttons whatever the screen's scaling says.
QFont makeFont(const RequestedFont& wanted);

} // namespace ui
