#pragma once

#include <QImage>

namespace artwork {

/// bezel.jpg: the monitor frame around the microscope's field of view. The window
/// lays the field over its white opening.
QImage drawBezel();

} // namespace artwork
