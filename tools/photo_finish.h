#pragma once

#include "tools/rng.h"

#include <QImage>

namespace artwork {

/// Coarse mottling plus fine grain, like powder-coated sheet metal, as strong as
/// areaMask is at each pixel.
void texturePanel(QImage& image, const QImage& areaMask, Rng& rng);
/// Sensor grain over the whole object, a touch stronger in the shadows.
void addGrain(QImage& image, Rng& rng);
/// What separates a photograph from a drawing: light falling off across the
/// scene, a lens that is not perfectly sharp, and a few specks of dust.
void photographicFinish(QImage& image, Rng& rng);

} // namespace artwork
