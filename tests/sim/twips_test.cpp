#include "sim/twips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Storing a place computed in double precision rounds to the nearest float, and a
// value past the largest float becomes an infinity, as the processor would round it,
// rather than leaving the result to an out-of-range conversion.
TEST(StoredTwips, RoundsToNearestSingleAndSaturatesToInfinity)
{
    constexpr float kFInf = std::numeric_limits<float>::infinity();
    constexpr float kFMax = std::numeric_limits<float>::max();
    const double halfUlpAtMax = std::ldexp(1.0, 127 - 24);
    struct Case
    {
        const char* name;
        double value;
        float stored;
    };
    const Case cases[] = {
        {"whole twips", 2159, 2159.0f},
        {"a negative place", -1e6, -1e6f},
        {"past 2^24, ties to even", 16777217.0, 16777216.0f},
        {"past 2^24, odd neighbour", 16777219.0, 16777220.0f},
        {"the largest float", static_cast<double>(kFMax), kFMax},
        {"just under the rounding point", static_cast<double>(kFMax) + halfUlpAtMax * 0.99, kFMax},
        {"the rounding point", static_cast<double>(kFMax) + halfUlpAtMax, kFInf},
        {"far past it", 1e300, kFInf},
        {"far below", -1e300, -kFInf},
        {"infinity", kInf, kFInf},
        {"minus infinity", -kInf, -kFInf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sim::storedTwips(c.value), c.stored);
    }
    EXPECT_TRUE(std::isnan(sim::storedTwips(kNaN)));
}

} // namespace
