#pragma once

namespace ui {

/// What the program asks of the platform before it connects to it: call before the
/// QApplication is constructed, since the platform reads it only then.
void setUpPlatform();

/// What the program tells the platform about itself before it opens a window: its
/// name and version, and the fonts its captions ask for. Call once the QApplication
/// exists.
void setUpApplication();

} // namespace ui
