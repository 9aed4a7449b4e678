#include "sim/random_source.h"

namespace sim {

float FixedSequenceRandom::next()
{
    // SplitMix64: small, fast, and well mixed enough for scattering droplets.
    m_state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 24 bits fit a float's mantissa exactly, so no draw can round up to 1.
    constexpr float kUnit = 1.0f / 16777216.0f;
    return static_cast<float>(z >> 40) * kUnit;
}

} // namespace sim
