#pragma once

namespace ui {

/// What the program tells the platform about itself before it opens a window: its
/// name and version, and the fonts its captions ask for. Call once the QApplication
/// exists.
void setUpApplication();

} // namespace ui
