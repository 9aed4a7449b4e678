#include "sim/twips.h"

#include <cmath>
#include <limits>

namespace sim {

Twips storedTwips(double value)
{
    // Halfway between the largest float and the next power of two: from there on,
    // round-to-nearest gives infinity.
    static const double kOverflow = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 127 - 24);
    if (value >= kOverflow)
        return std::numeric_limits<float>::infinity();
    if (value <= -kOverflow)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value); // NaN converts as NaN
}

} // namespace sim
