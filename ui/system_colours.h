#pragma once

#include "ui/classic_colours.h"

#include <QColor>
#include <QPalette>

namespace ui {

/// The colour a system colour has on this desktop.
///
/// Where the desktop supplies a colour scheme of its own, Qt's application palette
/// differs from the style's standard one, and the scheme's roles stand for the system
/// colours: Dark for the button shadow and, Qt having no role of its own for it, the
/// application workspace; Light for the button highlight, Shadow for the dark shadow;
/// Button, ButtonText, Base, Text and the disabled Text for the rest. Where it supplies none, the classic values hold.
QColor systemColour(SystemColour c);

/// The same under a given scheme, or the classic value when scheme is null.
QColor systemColour(SystemColour c, const QPalette* scheme);

/// How far two colours stand apart to the eye: the ratio of their relative
/// luminances, each plus 0.05, as WCAG 2 defines it; 1 for equal colours, 21 for black
/// on white. Alpha is ignored.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace ui
