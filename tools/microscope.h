#pragma once

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace artwork {

/// The microscope under the chamber and the camera at its foot; their outlines
/// are added to silhouette.
void drawMicroscope(QPainter& p, std::vector<QPainterPath>& silhouette);

} // namespace artwork
