#include "form1_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace simtest;
using sim::ControlId;
using sim::Form1State;

constexpr const char* kRunning = "停止计时";
constexpr const char* kStopped = "开始计时";

using Names = std::vector<std::string>;

const Names kStopwatchItems{"Calculagraph.Caption", "Calculagraph.Tag", "StopWatch.Enabled", "TimeView.Text"};

/// n ticks of 0.05 s as the display should read them, worked out in whole hundredths
/// so that no floating point stands between the test and its expectation.
std::string reading(std::int64_t ticks, const std::string& separator)
{
    const std::int64_t hundredths = 5 * ticks;
    std::string text = std::to_string(hundredths / 100);
    const int fraction = static_cast<int>(hundredths % 100);
    if (fraction == 0)
        return text;
    text += separator;
    if (fraction < 10)
        text += "0";
    text += std::to_string(fraction % 10 == 0 ? fraction / 10 : fraction);
    return text;
}

TEST(StopwatchReading, WorkedOutInHundredths)
{
    EXPECT_EQ(reading(0, "."), "0");
    EXPECT_EQ(reading(1, "."), "0.05");
    EXPECT_EQ(reading(2, "."), "0.1");
    EXPECT_EQ(reading(3, ","), "0,15");
    EXPECT_EQ(reading(20, "."), "1");
    EXPECT_EQ(reading(21, "."), "1.05");
    EXPECT_EQ(reading(1'200, "."), "60");
    EXPECT_EQ(reading(10'000'000, "."), "500000");
}

class Stopwatch : public testing::TestWithParam<std::string>
{
protected:
    const std::string& separator() const { return GetParam(); }
};

/// A stretch of one long run of the stopwatch: the ticks after `from` up to `to`.
struct Stretch
{
    std::string separator;
    std::int64_t from;
    std::int64_t to;

    friend void PrintTo(const Stretch& s, std::ostream* os)
    {
        *os << "ticks " << s.from + 1 << " to " << s.to << " with '" << s.separator << "'";
    }
};

class StopwatchLongRun : public testing::TestWithParam<Stretch>
{};

// Every tick adds 0.05 to the shown text and writes it back rounded, so the display
// reads n × 0.05 exactly after n ticks, with no residue, for as long as it runs; in a
// comma locale the same, with a comma. The stopwatch is driven through its timer, the
// clock stepping one 50 ms tick at a time.
//
// Ten million ticks are run in stretches, side by side: the stopwatch's whole state is
// its four items, so a stretch that starts running from the reading at which the one
// before it ends goes on with the same run.
TEST_P(StopwatchLongRun, ReadsExactlyTheTicksTimesFiveHundredths)
{
    struct Milestone
    {
        std::int64_t ticks;
        const char* point;
        const char* comma;
    };
    const Milestone milestones[] = {
        {1, "0.05", "0,05"},
        {2, "0.1", "0,1"},
        {3, "0.15", "0,15"},
        {20, "1", "1"},
        {21, "1.05", "1,05"},
        {1'200, "60", "60"},
        {10'000'000, "500000", "500000"},
    };
    const Stretch& stretch = GetParam();
    Bench b(stretch.separator);
    ASSERT_TRUE(b.click(ControlId::Calculagraph));
    ASSERT_EQ(b.state().TimeView.Text, "0");
    b.arrange([&](Form1State& s) { s.TimeView.Text = reading(stretch.from, stretch.separator); });

    // The readings the stopwatch is known by are checked as the run passes them, the
    // rest against the hundredths.
    const Milestone* milestone = std::begin(milestones);
    while (milestone != std::end(milestones) && milestone->ticks <= stretch.from)
        ++milestone;
    const std::string& shown = b.state().TimeView.Text;
    std::int64_t wrong = 0;
    std::string firstWrong;
    for (std::int64_t tick = stretch.from + 1; tick <= stretch.to; ++tick) {
        b.form.advanceTo(b.form.now() + 50ms);
        if (shown != reading(tick, stretch.separator) && wrong++ == 0)
            firstWrong = "tick " + std::to_string(tick) + " shows " + shown;
        if (milestone != std::end(milestones) && tick == milestone->ticks) {
            EXPECT_EQ(shown, stretch.separator == "." ? milestone->point : milestone->comma) << "tick " << tick;
            ++milestone;
        }
    }
    EXPECT_EQ(wrong, 0) << firstWrong;
    EXPECT_TRUE(milestone == std::end(milestones) || milestone->ticks > stretch.to);
}

std::vector<Stretch> tenMillionTicks(const std::string& separator)
{
    std::vector<Stretch> stretches;
    constexpr std::int64_t kLength = 2'500'000;
    for (std::int64_t from = 0; from < 10'000'000; from += kLength)
        stretches.push_back({separator, from, from + kLength});
    return stretches;
}

INSTANTIATE_TEST_SUITE_P(Point, StopwatchLongRun, testing::ValuesIn(tenMillionTicks(".")),
                         [](const auto& info) { return "from_" + std::to_string(info.param.from); });
INSTANTIATE_TEST_SUITE_P(Comma, StopwatchLongRun, testing::ValuesIn(tenMillionTicks(",")),
                         [](const auto& info) { return "from_" + std::to_string(info.param.from); });

// A stop leaves the last reading; the next start shows "0" at once and counts afresh.
TEST_P(Stopwatch, StopKeepsTheReadingAndAStartBeginsAtZero)
{
    Bench b(separator());
    ASSERT_TRUE(b.click(ControlId::Calculagraph));
    EXPECT_EQ(b.state().Calculagraph.Caption, kRunning);
    EXPECT_EQ(b.state().Calculagraph.Tag, "-1");
    b.advanceBy(69 * 50ms);
    ASSERT_EQ(b.state().TimeView.Text, reading(69, separator())); // "3.45"

    ASSERT_TRUE(b.click(ControlId::Calculagraph));
    EXPECT_EQ(b.state().Calculagraph.Caption, kStopped);
    EXPECT_EQ(b.state().Calculagraph.Tag, "0");
    EXPECT_FALSE(b.state().StopWatch.Enabled);
    b.advanceBy(10s);
    EXPECT_EQ(b.state().TimeView.Text, reading(69, separator()));

    ASSERT_TRUE(b.click(ControlId::Calculagraph));
    EXPECT_EQ(b.state().TimeView.Text, "0");
    EXPECT_EQ(b.state().Calculagraph.Caption, kRunning);
    b.advanceBy(50ms);
    EXPECT_EQ(b.state().TimeView.Text, reading(1, separator()));
}

// Two clicks with no tick between start and stop at once: "0", stopped, not ticking.
TEST_P(Stopwatch, TwoClicksWithNoTickBetween)
{
    for (int ticksBefore : {0, 69}) {
        SCOPED_TRACE(std::to_string(ticksBefore) + " ticks shown before");
        Bench b(separator());
        if (ticksBefore > 0) {
            b.click(ControlId::Calculagraph);
            b.advanceBy(ticksBefore * 50ms);
            b.click(ControlId::Calculagraph);
        }
        ASSERT_TRUE(b.click(ControlId::Calculagraph));
        ASSERT_TRUE(b.click(ControlId::Calculagraph));
        EXPECT_EQ(b.state().TimeView.Text, "0");
        EXPECT_EQ(b.state().Calculagraph.Caption, kStopped);
        EXPECT_EQ(b.state().Calculagraph.Tag, "0");
        EXPECT_FALSE(b.state().StopWatch.Enabled);
        EXPECT_FALSE(b.form.nextTickDue());
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, Stopwatch, testing::Values(".", ","),
                         [](const auto& info) { return info.param == "." ? "point" : "comma"; });

// The stopwatch stands apart. Its clicks and ticks write only its four items, whatever
// else runs; and nothing else writes them: stopped, it keeps its reading through a
// spray, the slider, zeroing, the lift and every other timer, and running, it reads the
// ticks of its own timer and nothing more.
TEST(StopwatchApart, ItsClicksAndTicksWriteOnlyItsOwnItems)
{
    Bench b;
    ASSERT_TRUE(b.spray({2000, 1500, 250, 8}));
    b.moveSlider(240);
    b.click(ControlId::StartDrop);
    b.click(ControlId::UpDown);
    b.advanceBy(5s); // the mist's burst is over

    for (int n = 0; n < 2; ++n) {
        const Form1State before = b.state();
        ASSERT_TRUE(b.click(ControlId::Calculagraph));
        EXPECT_EQ(beyond(changedProperties(before, b.state()), kStopwatchItems), Names{});
    }
    ASSERT_TRUE(b.click(ControlId::Calculagraph));
    // Stop the droplet's timers: then only the stopwatch ticks, and each of its ticks
    // may change the reading alone.
    b.click(ControlId::StartDrop);
    b.click(ControlId::UpDown);
    b.moveSlider(250);
    for (int tick = 1; tick <= 40; ++tick) {
        const Form1State before = b.state();
        ASSERT_TRUE(b.nextInstant());
        ASSERT_EQ(changedProperties(before, b.state()), Names{"TimeView.Text"}) << "tick " << tick;
    }
}

TEST(StopwatchApart, NothingElseTouchesIt)
{
    const auto everythingElse = [](Bench& b) {
        b.spray({2000, 1500, 250, 8});
        b.advanceBy(300ms);
        b.moveSlider(240);
        b.advanceBy(300ms);
        b.click(ControlId::StartDrop);
        b.advanceBy(300ms);
        b.click(ControlId::UpDown);
        b.advanceBy(300ms);
        b.spray({1000, 1100, 300, 12});
        b.moveSlider(320);
        b.advanceBy(300ms);
        b.click(ControlId::StartDrop);
        b.click(ControlId::UpDown);
        b.advanceBy(5s);
    }; // 6.5 s in all

    struct Case
    {
        const char* name;
        std::function<void(Bench&)> before;
        std::string reading;
    };
    const Case cases[] = {
        {"never started", [](Bench&) {}, "0"},
        {"stopped at 3.45",
         [](Bench& b) {
             b.click(ControlId::Calculagraph);
             b.advanceBy(69 * 50ms);
             b.click(ControlId::Calculagraph);
         },
         "3.45"},
        {"running from 0", [](Bench& b) { b.click(ControlId::Calculagraph); }, "6.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        c.before(b);
        const Form1State before = b.state();
        everythingElse(b);
        EXPECT_EQ(b.state().TimeView.Text, c.reading);
        EXPECT_EQ(b.state().Calculagraph.Tag, before.Calculagraph.Tag);
        EXPECT_EQ(b.state().Calculagraph.Caption, before.Calculagraph.Caption);
        EXPECT_EQ(b.state().StopWatch.Enabled, before.StopWatch.Enabled);
    }
}

} // namespace
