/*
 * Plays stored draws back in order; once they run out, each draw returns 0.
 */
#include "scripted_random.h"

#include <utility>

namespace simtest {

ScriptedRandom::ScriptedRandom(std::vector<float> draws)
    : m_draws(std::move(draws))
{}

void ScriptedRandom::append(float draw)
{
    m_draws.push_back(draw);
}

float ScriptedRandom::next()
{
    // The cursor stays put on overrun, so draws appended later resume play.
    if (m_next >= m_draws.size()) {
        ++m_overruns;
        return 0.0f;
    }
    return m_draws[m_next++];
}

} // namespace simtest
