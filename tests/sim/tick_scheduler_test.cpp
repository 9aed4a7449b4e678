#include "sim/tick_scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using sim::TickScheduler;
using sim::Time;

struct Tick
{
    std::size_t timer;
    Time at;

    friend bool operator==(const Tick&, const Tick&) = default;
    friend void PrintTo(const Tick& tick, std::ostream* os)
    {
        *os << "{timer " << tick.timer << " at " << tick.at.count() << " ns}";
    }
};

// Everything due at or before now, in the order the scheduler hands it out.
std::vector<Tick> drain(TickScheduler& scheduler, Time now)
{
    std::vector<Tick> ticks;
    while (const auto due = scheduler.takeDue(now)) {
        ticks.push_back({due->timer, due->at});
        if (ticks.size() > 100'000)
            break; // a scheduler that never stops must fail the test, not hang it
    }
    return ticks;
}

// The first tick falls due exactly one interval after the switch-on, not before.
TEST(TickScheduler, FirstTickOneIntervalAfterSwitchOn)
{
    TickScheduler scheduler(1);
    EXPECT_FALSE(scheduler.nextDue()); // off until switched on
    scheduler.switchOn(0, 1000ms, 50ms);
    EXPECT_EQ(scheduler.nextDue(), Time(1050ms));
    EXPECT_FALSE(scheduler.takeDue(1050ms - 1ns));
    const auto due = scheduler.takeDue(1050ms);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->timer, 0u);
    EXPECT_EQ(due->at, 1050ms);
    EXPECT_FALSE(scheduler.takeDue(1050ms));
    EXPECT_EQ(scheduler.nextDue(), Time(1100ms));
}

// Ticks sit on the switch-on's grid: taking one late does not push the next one back.
TEST(TickScheduler, LateDeliveryKeepsTheGrid)
{
    TickScheduler scheduler(1);
    const Time start = 7ms;
    const Time interval = 50ms;
    scheduler.switchOn(0, start, interval);
    // Each tick is taken somewhat late, by a varying amount below one interval.
    const Time lateness[] = {0ms, 30ms, 49ms, 1ms, 20ms, 0ms, 45ms, 10ms};
    for (int k = 1; k <= 8; ++k) {
        const Time dueAt = start + k * interval;
        EXPECT_EQ(scheduler.nextDue(), dueAt) << "tick " << k;
        const auto due = scheduler.takeDue(dueAt + lateness[k - 1]);
        ASSERT_TRUE(due) << "tick " << k;
        EXPECT_EQ(due->at, dueAt) << "tick " << k;
    }
}

// A short stall is caught up one tick at a time, every tick on the grid.
TEST(TickScheduler, ShortStallDeliversEveryMissedTick)
{
    TickScheduler scheduler(1);
    scheduler.switchOn(0, 0ms, 20ms);
    const auto ticks = drain(scheduler, 210ms);
    ASSERT_EQ(ticks.size(), 10u);
    for (std::size_t k = 0; k < ticks.size(); ++k)
        EXPECT_EQ(ticks[k].at, Time(20ms) * static_cast<int>(k + 1));
    EXPECT_EQ(scheduler.nextDue(), Time(220ms));
}

// Switching on a running timer changes nothing: it keeps its phase.
TEST(TickScheduler, SwitchOnWhileRunningKeepsPhase)
{
    TickScheduler scheduler(1);
    scheduler.switchOn(0, 0ms, 50ms);
    ASSERT_TRUE(scheduler.takeDue(50ms));
    scheduler.switchOn(0, 80ms, 50ms);
    EXPECT_EQ(scheduler.nextDue(), Time(100ms));
    const auto due = scheduler.takeDue(100ms);
    ASSERT_TRUE(due);
    EXPECT_EQ(due->at, 100ms);
}

// A switched-off timer ticks no more; switching it on again starts a new grid.
TEST(TickScheduler, SwitchOffStopsTicks)
{
    TickScheduler scheduler(2);
    EXPECT_FALSE(scheduler.nextDue());
    EXPECT_FALSE(scheduler.takeDue(10s));

    scheduler.switchOn(0, 0ms, 50ms);
    ASSERT_TRUE(scheduler.takeDue(50ms));
    scheduler.switchOff(0);
    EXPECT_FALSE(scheduler.nextDue());
    EXPECT_FALSE(scheduler.takeDue(400ms));

    scheduler.switchOn(0, 130ms, 50ms);
    EXPECT_EQ(scheduler.nextDue(), Time(180ms));

    // Switching off one timer leaves the other running.
    scheduler.switchOn(1, 130ms, 20ms);
    scheduler.switchOff(0);
    EXPECT_EQ(scheduler.nextDue(), Time(150ms));
    EXPECT_EQ(drain(scheduler, 200ms), (std::vector<Tick>{{1, 150ms}, {1, 170ms}, {1, 190ms}}));
}

// Two timers' ticks come in time order; ticks due at the same moment go lower index first.
TEST(TickScheduler, TwoTimersInTimeOrder)
{
    for (const bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst ? "timer 0 switched on first" : "timer 1 switched on first");
        TickScheduler scheduler(2);
        if (lowerFirst) {
            scheduler.switchOn(0, 0ms, 20ms);
            scheduler.switchOn(1, 0ms, 50ms);
        } else {
            scheduler.switchOn(1, 0ms, 50ms);
            scheduler.switchOn(0, 0ms, 20ms);
        }
        const std::vector<Tick> expected = {{0, 20ms}, {0, 40ms},  {1, 50ms}, {0, 60ms},
                                            {0, 80ms}, {0, 100ms}, {1, 100ms}};
        EXPECT_EQ(drain(scheduler, 100ms), expected);
        EXPECT_EQ(scheduler.nextDue(), Time(120ms));
    }
    // The same with the longer interval on the lower index.
    TickScheduler scheduler(2);
    scheduler.switchOn(0, 0ms, 50ms);
    scheduler.switchOn(1, 0ms, 20ms);
    const std::vector<Tick> expected = {{1, 20ms}, {1, 40ms}, {0, 50ms}, {1, 60ms}, {1, 80ms}, {0, 100ms}, {1, 100ms}};
    EXPECT_EQ(drain(scheduler, 100ms), expected);
}

// An interval of zero or less never ticks and does not disturb other timers.
TEST(TickScheduler, NonPositiveIntervalNeverTicks)
{
    for (const Time interval : {Time(0), Time(-1), Time(-50ms)}) {
        SCOPED_TRACE(interval.count());
        TickScheduler scheduler(2);
        scheduler.switchOn(0, 0ms, interval);
        EXPECT_FALSE(scheduler.nextDue());
        EXPECT_FALSE(scheduler.takeDue(10s));

        scheduler.switchOn(1, 0ms, 50ms);
        EXPECT_EQ(drain(scheduler, 100ms), (std::vector<Tick>{{1, 50ms}, {1, 100ms}}));
    }
}

// A backlog of exactly the catch-up limit is delivered in full; one more nanosecond
// and the oldest tick is dropped.
TEST(TickScheduler, CatchUpLimitBoundary)
{
    static_assert(TickScheduler::kCatchUpLimit == 500ms);
    const struct
    {
        Time now;
        std::vector<Tick> ticks;
    } cases[] = {
        {600ms, {{0, 100ms}, {0, 200ms}, {0, 300ms}, {0, 400ms}, {0, 500ms}, {0, 600ms}}},
        {600ms + 1ns, {{0, 200ms}, {0, 300ms}, {0, 400ms}, {0, 500ms}, {0, 600ms}}},
        {650ms, {{0, 200ms}, {0, 300ms}, {0, 400ms}, {0, 500ms}, {0, 600ms}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.count());
        TickScheduler scheduler(1);
        scheduler.switchOn(0, 0ms, 100ms);
        EXPECT_EQ(drain(scheduler, c.now), c.ticks);
    }
}

// After a long gap (a suspend) the backlog is bounded by the catch-up limit, the ticks
// still come in time order on each timer's original grid, and none is left due.
TEST(TickScheduler, LongGapDropsOldTicksButKeepsPhase)
{
    const struct
    {
        Time anchor;
        Time interval;
    } cases[] = {
        {0ms, 20ms}, {3ms, 50ms}, {1ms, 7ms}, {0ms, 1ms}, {5ms, 499ms}, {5ms, 1000ms}, {0ms, 3s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval.count()) + " ns");
        TickScheduler scheduler(1);
        scheduler.switchOn(0, c.anchor, c.interval);
        const Time now = c.anchor + 10s + 123ms;
        const auto ticks = drain(scheduler, now);

        const auto limit = static_cast<std::size_t>(TickScheduler::kCatchUpLimit / c.interval) + 1;
        EXPECT_LE(ticks.size(), limit);
        // A grid finer than the limit always has a tick within it; a coarser one may not.
        if (c.interval <= TickScheduler::kCatchUpLimit) {
            EXPECT_GE(ticks.size(), 1u);
        }
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ((ticks[k].at - c.anchor) % c.interval, Time(0));
            EXPECT_LE(ticks[k].at, now);
            EXPECT_GE(ticks[k].at, now - TickScheduler::kCatchUpLimit);
            if (k > 0) {
                EXPECT_EQ(ticks[k].at, ticks[k - 1].at + c.interval);
            }
        }
        ASSERT_TRUE(scheduler.nextDue());
        EXPECT_GT(*scheduler.nextDue(), now);
        EXPECT_LE(*scheduler.nextDue(), now + c.interval);
        EXPECT_EQ((*scheduler.nextDue() - c.anchor) % c.interval, Time(0));
    }
}

// After a long gap with two timers running, their remaining ticks still interleave in
// time order and each stays on its own grid.
TEST(TickScheduler, LongGapWithTwoTimers)
{
    TickScheduler scheduler(2);
    scheduler.switchOn(0, 0ms, 20ms);
    scheduler.switchOn(1, 5ms, 50ms);
    const Time now = 10s;
    const auto ticks = drain(scheduler, now);
    EXPECT_LE(ticks.size(), (500u / 20 + 1) + (500u / 50 + 1));
    std::size_t perTimer[2] = {};
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        SCOPED_TRACE(k);
        const auto [timer, at] = ticks[k];
        ASSERT_LT(timer, 2u);
        ++perTimer[timer];
        EXPECT_EQ((at - (timer == 0 ? 0ms : 5ms)) % (timer == 0 ? 20ms : 50ms), Time(0));
        EXPECT_LE(at, now);
        if (k > 0) {
            EXPECT_LE(ticks[k - 1].at, at);
        }
    }
    EXPECT_GE(perTimer[0], 1u);
    EXPECT_GE(perTimer[1], 1u);
    EXPECT_GT(*scheduler.nextDue(), now);
}

} // namespace
