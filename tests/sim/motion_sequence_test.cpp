#include "form1_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace simtest;
using sim::ControlId;
using sim::Form1State;
using sim::Time;

constexpr Time kDriftAndFallInterval = 50ms;
constexpr Time kLiftInterval = 20ms;

/// One user event of a session and the motion it leaves: the drift's U - V and the
/// fall's S per 50 ms tick (0 while that timer is off), whether the lift runs, and
/// where a spray puts the droplet.
struct Step
{
    Time at;
    const char* what;
    std::function<void(Bench&)> event;
    int drift;
    int fall;
    bool lift;
    std::optional<int> placedAt = std::nullopt;
};

// Three minutes of a session: sprays, slider moves, zeroing and restoring, the lift,
// in many combinations. Between events the droplet must stand where its start and the
// amounts of every tick since put it. Every event falls on a whole 100 ms, so each
// timer ticks on its own interval's grid and the ticks in a stretch of d are d over
// the interval.
TEST(MotionSequence, TheDropletIsWhereItsTicksPutIt)
{
    const auto slider = [](int v, bool moves = true) {
        return [v, moves](Bench& b) { EXPECT_EQ(b.moveSlider(v), moves); };
    };
    const auto click = [](ControlId id) { return [id](Bench& b) { EXPECT_TRUE(b.click(id)); }; };
    const auto spray = [](Droplet d) { return [d](Bench& b) { EXPECT_TRUE(b.spray(d)); }; };

    const std::vector<Step> steps{
        {0s, "spray U 250, S 8; start the stopwatch",
         [&](Bench& b) {
             spray({2000, 1500, 250, 8})(b);
             click(ControlId::Calculagraph)(b);
         },
         0, 0, false, 1500},
        {10s, "slider to 240", slider(240), 10, 0, false},
        {20s, "zero", click(ControlId::StartDrop), 10, 8, false},
        {30s, "lift on", click(ControlId::UpDown), 10, 8, true},
        {40s, "slider, disabled while zeroed", slider(200, false), 10, 8, true},
        {50s, "lift off", click(ControlId::UpDown), 10, 8, false},
        {60s, "restore", click(ControlId::StartDrop), 10, 0, false},
        {70s, "slider to 262", slider(262), -12, 0, false},
        {80s, "lift on", click(ControlId::UpDown), -12, 0, true},
        {90s, "spray U 300, S 12", spray({1000, 1200, 300, 12}), 0, 0, true, 1200},
        {100s, "zero", click(ControlId::StartDrop), 0, 12, true},
        {110s, "spray while zeroed, U 190, S 6", spray({1800, 2000, 190, 6}), 0, 6, true, 2000},
        {120s, "slider to 200, enabled by the spray", slider(200), -10, 6, true},
        {130s, "restore", click(ControlId::StartDrop), -10, 0, true},
        {140s, "lift off", click(ControlId::UpDown), -10, 0, false},
        {150s, "slider back to U", slider(190), 0, 0, false},
        {160s, "zero", click(ControlId::StartDrop), 0, 6, false},
        {170s, "slider above U by more than S, disabled", slider(400, false), 0, 6, false},
        {180s, "end", [](Bench&) {}, 0, 6, false},
    };

    Bench b;
    double expected = 0;
    const Step* motion = nullptr;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(std::chrono::duration_cast<std::chrono::seconds>(step.at).count()) + " s, "
                     + step.what);
        if (motion) {
            const Time span = step.at - motion->at;
            b.advanceBy(span);
            expected += (motion->drift + motion->fall) * (span / kDriftAndFallInterval);
            expected -= motion->lift ? 5 * (span / kLiftInterval) : 0;
            ASSERT_EQ(b.state().theDrop.Top, expected);
        }
        step.event(b);
        if (step.placedAt)
            expected = *step.placedAt;
        ASSERT_EQ(b.state().theDrop.Top, expected);
        motion = &step;
    }
    // The stopwatch, started at 0 s, counted the 50 ms grid of the whole session.
    EXPECT_EQ(b.state().TimeView.Text, "180");
}

// A tick of any of the three motions adds a whole number that does not depend on where
// the droplet is, so the order of a given set of ticks does not change where they
// leave it. Every order of three drift, four fall and five lift ticks is delivered,
// one tick at a time through the scheduler.
TEST(MotionSequence, TheOrderOfTicksDoesNotChangeWhereTheyLeaveTheDroplet)
{
    constexpr int kDrift = -7; // U 250, V 257
    constexpr int kFall = 9;
    std::vector<ControlId> ticks{ControlId::Inching, ControlId::Inching, ControlId::Inching, ControlId::DownSet,
                                 ControlId::DownSet, ControlId::DownSet, ControlId::DownSet, ControlId::UpSet,
                                 ControlId::UpSet,   ControlId::UpSet,   ControlId::UpSet,   ControlId::UpSet};
    std::sort(ticks.begin(), ticks.end());

    Bench b;
    ASSERT_TRUE(b.spray({2000, 1500, 250, kFall}));
    b.advanceBy(5s); // the mist's burst is over
    b.moveSlider(250 - kDrift);
    b.click(ControlId::StartDrop);
    b.click(ControlId::UpDown);
    ASSERT_TRUE(b.state().Inching.Enabled && b.state().DownSet.Enabled && b.state().UpSet.Enabled);

    // Only one of the three runs at a time, so the next instant brings its tick alone.
    const auto deliver = [&](ControlId timer) {
        b.arrange([&](Form1State& s) {
            s.Inching.Enabled = timer == ControlId::Inching;
            s.DownSet.Enabled = timer == ControlId::DownSet;
            s.UpSet.Enabled = timer == ControlId::UpSet;
        });
        b.nextInstant();
    };

    for (const float start : {1500.0f, -3000.0f, 16777116.0f}) {
        SCOPED_TRACE(start);
        const float expected = start + 3 * kDrift + 4 * kFall - 5 * 5;
        int orders = 0;
        int wrong = 0;
        do {
            b.arrange([&](Form1State& s) { s.theDrop.Top = start; });
            for (ControlId timer : ticks)
                deliver(timer);
            wrong += b.state().theDrop.Top != expected;
            ++orders;
        } while (std::next_permutation(ticks.begin(), ticks.end()));
        EXPECT_EQ(orders, 27'720); // 12! / (3! 4! 5!)
        EXPECT_EQ(wrong, 0);
    }
}

/// Where n steps of +339 leave a single-precision place, each sum formed exactly and
/// then rounded to single precision, as the drift does.
float afterSteps(float top, std::int64_t n)
{
    for (std::int64_t i = 0; i < n; ++i)
        top = static_cast<float>(static_cast<double>(top) + 339);
    return top;
}

// The fastest drift left alone for ten million ticks (almost six days at 50 ms). The
// place stays a whole number and grows at every tick; beyond 2^24 twips single
// precision rounds each sum, so the droplet goes on by the step rounded to the spacing
// of the floats where it stands (256 twips by the end), not by 339.
TEST(MotionSequence, TenMillionTicksOfTheFastestDrift)
{
    constexpr std::int64_t kTicks = 10'000'000;
    Bench b;
    ASSERT_TRUE(b.spray({2000, 1500, 339, 6}));
    ASSERT_TRUE(b.moveSlider(0));

    const float& top = b.state().theDrop.Top;
    float previous = top;
    std::int64_t notGrowing = 0;
    std::int64_t notWhole = 0;
    for (std::int64_t tick = 1; tick <= kTicks; ++tick) {
        b.form.advanceTo(b.form.now() + 50ms); // one drift tick, and the mist's while it lasts
        notGrowing += !(top > previous);
        notWhole += !(std::isfinite(top) && std::trunc(top) == top);
        previous = top;
    }
    EXPECT_EQ(notGrowing, 0);
    EXPECT_EQ(notWhole, 0);
    EXPECT_EQ(top, afterSteps(1500, kTicks));
    // Worked out apart, with the same rounding: 1500 + 339 × 10^7 would be 3,390,001,500.
    EXPECT_EQ(top, 3'162'976'512.0f);
}

// The drift stops gaining where the spacing of single-precision values passes twice
// its step, and the droplet stands there for good, far below the largest float: a
// sink of 339 twips a tick at 2^33 twips, a rise of 220 at -2^32, where the nearest
// value to each sum is the place itself.
TEST(MotionSequence, SinglePrecisionFinallyAbsorbsTheDrift)
{
    const float sinkLimit = std::ldexp(1.0f, 33); // 8,589,934,592
    const float riseLimit = -std::ldexp(1.0f, 32);
    struct Case
    {
        const char* name;
        int U;
        int V;
        float start;
        float end;
    };
    const Case cases[] = {
        {"sinking 339", 339, 0, sinkLimit - 3 * 512, sinkLimit},
        {"rising 220", 180, 400, riseLimit + 3 * 256, riseLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        ASSERT_TRUE(b.spray({2000, 1500, c.U, 6}));
        ASSERT_TRUE(b.moveSlider(c.V));
        b.arrange([&](Form1State& s) { s.theDrop.Top = c.start; });
        b.advanceBy(150ms); // three ticks of the drift
        EXPECT_EQ(b.state().theDrop.Top, c.end);
        b.advanceBy(10s);
        EXPECT_EQ(b.state().theDrop.Top, c.end);
    }
}

} // namespace
