#pragma once

#include "sim/random_source.h"

#include <cstddef>
#include <vector>

namespace simtest {

/// Plays back a script of draws; a draw past its end gives 0 and is counted, so a
/// test can tell that its code drew more than it expected.
class ScriptedRandom final : public sim::RandomSource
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

} // namespace simtest
