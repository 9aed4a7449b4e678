/*
 * Holds one entry per timer, each a grid anchored at its switch-on time. earliest scans the
 * running entries for the smallest due time, and takeDue hands that tick out and advances its
 * count, first skipping whole intervals for a timer that has fallen too far behind. nextDue and
 * latestDueBy only read the grid, to tell a caller when to wake.
 */
#include "sim/tick_scheduler.h"

namespace sim {

TickScheduler::TickScheduler(std::size_t timerCount)
    : m_entries(timerCount)
{}

void TickScheduler::switchOn(std::size_t timer, Time now, Time interval)
{
    Entry& e = m_entries.at(timer);
    if (e.on)
        return;
    if (interval <= Time::zero())
        return;
    // Resetting ticks to 0 puts the first tick at now plus one interval.
    e = {true, now, interval, 0};
}

void TickScheduler::switchOff(std::size_t timer)
{
    m_entries.at(timer).on = false;
}

std::optional<std::size_t> TickScheduler::earliest() const
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // Strict less-than keeps the first index found, so equal due times go to the lower index.
        if (m_entries[i].on && (!best || m_entries[i].due() < m_entries[*best].due()))
            best = i;
    }
    return best;
}

std::optional<Time> TickScheduler::nextDue() const
{
    const auto i = earliest();
    if (!i)
        return std::nullopt;
    return m_entries[*i].due();
}

std::optional<Time> TickScheduler::latestDueBy(Time limit) const
{
    std::optional<Time> latest;
    for (const Entry& e : m_entries) {
        if (e.on && e.due() <= limit && (!latest || e.due() > *latest))
            latest = e.due();
    }
    return latest;
}

std::optional<TickScheduler::Due> TickScheduler::takeDue(Time now)
{
    for (;;) {
        const auto i = earliest();
        if (!i)
            return std::nullopt;
        Entry& e = m_entries[*i];
        const Time lag = now - e.due();
        if (lag < Time::zero())
            return std::nullopt;
        if (lag > kCatchUpLimit) {
            // Too far behind to be worth catching up: skip whole intervals until the
            // oldest remaining tick is within the limit, then look again, since
            // another timer may now come first.
            const auto skipped = (lag - kCatchUpLimit + e.interval - Time(1)) / e.interval;
            // With lag 800 ms, limit 500 ms and interval 100 ms, skipped is 3, so the lag falls to
            // exactly 500 ms; that is not over the limit, so the next pass delivers it.
            e.ticks += skipped;
            continue;
        }
        // Read before the increment, since due() depends on ticks.
        const Time at = e.due();
        ++e.ticks;
        return Due{*i, at};
    }
}

} // namespace sim
