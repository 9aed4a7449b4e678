#pragma once

#include <cstdint>

namespace sim {

/// The one source of chance in a run: uniform single-precision draws in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

/// The source a run uses: it starts from the same state every time and is never
/// reseeded, so every run sprays the same sequence of droplets and mists.
///
/// Each draw is a whole multiple of 2^-24 below 1, so it has at most 24 significant
/// bits: the largest draw is 1 - 2^-24, and its product with a span of up to 2^29
/// twips is exact in double precision, so truncating it never rounds up to the span.
class FixedSequenceRandom final : public RandomSource
{
public:
    float next() override;

private:
    std::uint64_t m_state = 0x6f696c64726f7031; // any fixed value serves; this one spells a word
};

} // namespace sim
