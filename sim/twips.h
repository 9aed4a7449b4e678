#pragma once

namespace sim {

/// Places and sizes on the window are single-precision twips: 1/1440 inch, measured
/// from the top-left of the containing area with y growing downward.
using Twips = float;

/// A place computed in double precision, stored as a property holds it: rounded to
/// the nearest single-precision value. Past the largest finite one it becomes an
/// infinity, as the processor's own rounding would, where a plain conversion would be
/// undefined behaviour.
Twips storedTwips(double value);

} // namespace sim
