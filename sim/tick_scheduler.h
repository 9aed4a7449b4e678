#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace sim {

/// Time as the model sees it: elapsed since an arbitrary start, never going back. The
/// application feeds it from a monotonic clock, tests from a clock they move by hand.
using Time = std::chrono::nanoseconds;

/// Decides when each running timer's next tick falls due.
///
/// Ticks sit on an absolute grid: the k-th tick after a switch-on falls due at the
/// switch-on time plus k intervals, so a tick delivered late does not push the ones
/// after it back, and the long-run rate stays exact.
///
/// Ticks that fall due while the thread is busy are delivered late, one at a time and
/// in time order, once it is free. Only when a timer has fallen more than
/// kCatchUpLimit behind (the machine was suspended, or the process stopped) are the
/// older ticks dropped: the grid skips ahead by whole intervals, keeping its phase,
/// so waking up never brings an unbounded burst.
class TickScheduler
{
public:
    static constexpr Time kCatchUpLimit = std::chrono::milliseconds(500);

    struct Due
    {
        std::size_t timer;
        Time at;
    };

    explicit TickScheduler(std::size_t timerCount);

    /// The first tick falls due one interval after now. A timer already running keeps
    /// its phase. An interval of zero or less never ticks.
    void switchOn(std::size_t timer, Time now, Time interval);
    void switchOff(std::size_t timer);

    /// The earliest tick not yet taken, if any timer runs.
    std::optional<Time> nextDue() const;

    /// The latest of the running timers' next ticks that falls due at or before
    /// limit, if any does.
    std::optional<Time> latestDueBy(Time limit) const;

    /// Takes the earliest tick due at or before now (ties go to the lower index) and
    /// moves that timer's grid on by one interval.
    std::optional<Due> takeDue(Time now);

private:
    struct Entry
    {
        bool on = false;
        Time anchor{};
        Time interval{};
        std::int64_t ticks = 0; // taken since the switch-on
        Time due() const { return anchor + interval * (ticks + 1); }
    };

    std::optional<std::size_t> earliest() const;

    std::vector<Entry> m_entries;
};

} // namespace sim
