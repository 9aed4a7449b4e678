#include "form1_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace simtest;
using sim::ControlId;
using sim::Form1State;
using sim::kFloatCount;

const Droplet kDroplet{2000, 1500, 250, 8};

// Sizes on both sides of the turning point: 60 and less rise, 61 and more sink.
Mist testMist()
{
    constexpr std::array<int, kFloatCount> sizes{40, 60, 61, 79, 41, 59, 62, 78, 45, 55, 65, 75, 50, 60, 61, 70, 79};
    Mist mist;
    for (std::size_t i = 0; i < kFloatCount; ++i)
        mist[i] = {sizes[i], 720 + 100 * static_cast<int>(i), 720 + 120 * static_cast<int>(i)};
    return mist;
}

int direction(const Particle& p)
{
    return p.size > 60 ? 1 : -1;
}

/// What the mist shows after a tick.
struct MistFrame
{
    std::string count;
    bool ticking = false;
    std::array<float, kFloatCount> top{};
    std::array<bool, kFloatCount> visible{};

    explicit MistFrame(const Form1State& s)
        : count(s.FloatSet.Tag)
        , ticking(s.FloatSet.Enabled)
    {
        for (std::size_t i = 0; i < kFloatCount; ++i) {
            top[i] = s.Float[i].Top;
            visible[i] = s.Float[i].Visible;
        }
    }
    friend bool operator==(const MistFrame&, const MistFrame&) = default;
};

// The mist is never shown while its timer is off, nor hidden while it runs.
void expectShownExactlyWhileTicking(const Form1State& s)
{
    for (const sim::Shape& p : s.Float)
        ASSERT_EQ(p.Visible, s.FloatSet.Enabled);
}

// A burst: 201 visible moves of exactly 10 twips, down for the large particles and up
// for the small, then a tick that stops the timer, hides the mist and moves it once
// more unseen. Left, Width and Height never change, and nothing else does either.
TEST(Mist, BurstLifetime)
{
    struct Milestone
    {
        int tick;
        const char* count;
        bool shown;
    };
    const Milestone milestones[] = {
        {1, "1", true},
        {200, "200", true},
        {201, "201", true},
        {202, "202", false},
    };
    const Mist mist = testMist();
    std::vector<std::string> tickWrites{"FloatSet.Enabled", "FloatSet.Tag"};
    for (const std::string& name : mistProperties({"Top", "Visible"}))
        tickWrites.push_back(name);

    Bench b;
    ASSERT_TRUE(b.sprayWith(sprayDraws(kDroplet, mist)));
    const Form1State sprayed = b.state();
    EXPECT_EQ(sprayed.FloatSet.Tag, "0");
    expectShownExactlyWhileTicking(sprayed);

    const Milestone* next = milestones;
    for (int tick = 1; tick <= 202; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        const Form1State before = b.state();
        ASSERT_TRUE(b.nextInstant()); // only the mist's timer runs
        const Form1State& s = b.state();
        ASSERT_EQ(beyond(changedProperties(before, s), tickWrites), std::vector<std::string>{});
        expectShownExactlyWhileTicking(s);
        for (std::size_t i = 0; i < kFloatCount; ++i) {
            ASSERT_EQ(s.Float[i].Top, before.Float[i].Top + 10 * direction(mist[i])) << "Float(" << i << ")";
            ASSERT_EQ(s.Float[i].Left, mist[i].left);
            ASSERT_EQ(s.Float[i].Width, mist[i].size);
        }
        if (tick == next->tick) {
            EXPECT_EQ(s.FloatSet.Tag, next->count);
            EXPECT_EQ(s.FloatSet.Enabled, next->shown);
            EXPECT_EQ(s.Float[0].Visible, next->shown);
            EXPECT_EQ(s.Float[0].Top, mist[0].top - 10 * tick);
            EXPECT_EQ(s.Float[3].Top, mist[3].top + 10 * tick);
            ++next;
        }
    }
    EXPECT_EQ(next, std::end(milestones));

    // Between bursts nothing ticks and nothing moves.
    const Form1State ended = b.state();
    EXPECT_FALSE(b.form.nextTickDue());
    b.advanceBy(2s);
    EXPECT_EQ(changedProperties(ended, b.state()), std::vector<std::string>{});
}

// A spray during a burst replaces it: the count restarts at "0" and the new mist makes
// its full 201 visible moves, however far the old burst had gone.
TEST(Mist, ASprayDuringABurstRestartsIt)
{
    for (int ticksBefore : {1, 150, 200, 201}) {
        SCOPED_TRACE(std::to_string(ticksBefore) + " ticks into the old burst");
        Bench b;
        ASSERT_TRUE(b.spray(kDroplet, {70, 2000, 1000}));
        for (int i = 0; i < ticksBefore; ++i)
            b.nextInstant();
        ASSERT_TRUE(b.state().FloatSet.Enabled);

        const Mist mist = testMist();
        ASSERT_TRUE(b.sprayWith(sprayDraws(kDroplet, mist)));
        EXPECT_EQ(b.state().FloatSet.Tag, "0");
        int visibleMoves = 0;
        for (int tick = 1; tick <= 210; ++tick) {
            b.advanceBy(20ms);
            expectShownExactlyWhileTicking(b.state());
            visibleMoves += b.state().Float[5].Visible;
        }
        EXPECT_EQ(visibleMoves, 201);
        EXPECT_EQ(b.state().FloatSet.Tag, "202");
        EXPECT_EQ(b.state().Float[5].Top, mist[5].top - 202 * 10);
    }
}

// A burst runs the same whether it is the first or follows an ended one, and whatever
// else goes on meanwhile: the slider, the zero and lift buttons, the stopwatch and
// their timers neither touch the mist nor shift its ticks.
TEST(Mist, ABurstRunsTheSameWhateverElseHappens)
{
    const auto record = [](Bench& b, const std::function<void(Bench&)>& meanwhile) {
        std::vector<MistFrame> frames;
        EXPECT_TRUE(b.sprayWith(sprayDraws(kDroplet, testMist())));
        meanwhile(b);
        for (int step = 0; step < 220; ++step) {
            b.advanceBy(20ms);
            if (step == 100)
                meanwhile(b);
            frames.emplace_back(b.state());
        }
        return frames;
    };

    Bench plain;
    const std::vector<MistFrame> first = record(plain, [](Bench&) {});
    ASSERT_FALSE(first.back().ticking);
    EXPECT_EQ(first[200].count, "201");
    EXPECT_EQ(first[201].count, "202");

    EXPECT_EQ(record(plain, [](Bench&) {}), first) << "a burst after an ended one";

    Bench busy;
    const auto everythingElse = [](Bench& b) {
        b.moveSlider(b.state().Balance.Value() - 7);
        b.click(ControlId::StartDrop);
        b.click(ControlId::UpDown);
        b.click(ControlId::Calculagraph);
    };
    EXPECT_EQ(record(busy, everythingElse), first) << "with every other timer running";
}

} // namespace
