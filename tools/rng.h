#pragma once

#include <cstdint>

namespace artwork {

/// The pictures' noise: splitmix64, small, fast and, unlike the C++ distributions,
/// the same numbers with every standard library. Each picture starts its own from a
/// fixed seed, so a rerun draws the same pixels.
class Rng
{
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed)
    {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    /// Uniform in [-1, 1).
    double signedUnit() { return double(next() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

private:
    std::uint64_t m_state = 0;
};

} // namespace artwork
