#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

/// Plays back a script of draws; a draw past its end gives 0 and is counted, so a
/// test can tell that its code drew more than it expected.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::vector<float> draws = {});
    void append(float draw);
    float next() override;

    std::size_t drawsTaken() const { return m_next; }
    std::size_t overruns() const { return m_overruns; }

private:
    std::vector<float> m_draws;
    std::size_t m_next = 0;
    std::size_t m_overruns = 0;
};

} // namespace sim
