#include "form1_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace simtest;
using sim::ControlId;

constexpr int kStartTop = 1500;

// A sprayed droplet at kStartTop with balancing voltage U; the mist's burst is left to
// run, since it touches nothing here.
void sprayBalanced(Bench& b, int U)
{
    ASSERT_TRUE(b.spray({2000, kStartTop, U, 9}));
}

// The droplet moves U - V twips at every 50 ms tick of the drift: down while the
// slider stands below U, up while above, not at all at U; the display shows V.
TEST(Drift, MovesByTheDifferenceAtEveryTick)
{
    struct Case
    {
        int U;
        int V;
        int perTick;
    };
    const Case cases[] = {
        {250, 249, 1},    {250, 250, 0},  {250, 240, 10}, {250, 260, -10}, {339, 0, 339},
        {180, 400, -220}, {250, 251, -1}, {180, 0, 180},  {339, 400, -61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("U " + std::to_string(c.U) + ", V " + std::to_string(c.V));
        Bench b;
        sprayBalanced(b, c.U);
        EXPECT_EQ(b.moveSlider(c.V), c.V != c.U);
        EXPECT_EQ(b.state().WorkPre.Text, std::to_string(c.V));
        EXPECT_EQ(b.state().Inching.Enabled, c.V != c.U);

        b.advanceBy(50ms);
        EXPECT_EQ(b.state().theDrop.Top, kStartTop + c.perTick);
        b.advanceBy(950ms); // twenty ticks in all
        EXPECT_EQ(b.state().theDrop.Top, kStartTop + 20 * c.perTick);
        EXPECT_EQ(b.state().theDrop.Left, 2000);
        EXPECT_EQ(b.state().WorkPre.Text, std::to_string(c.V));
    }
}

// Bringing the slider back to U stops the drift where it has taken the droplet; the
// droplet does not return.
TEST(Drift, BackToTheBalancingVoltageStopsWhereItIs)
{
    Bench b;
    sprayBalanced(b, 250);
    b.moveSlider(249);
    b.advanceBy(1s);
    ASSERT_EQ(b.state().theDrop.Top, kStartTop + 20);

    b.moveSlider(250);
    EXPECT_FALSE(b.state().Inching.Enabled);
    EXPECT_EQ(b.state().WorkPre.Text, "250");
    b.advanceBy(2s);
    EXPECT_EQ(b.state().theDrop.Top, kStartTop + 20);
}

// A move while the drift runs keeps it on and changes its step from the next tick;
// the step is read afresh at every tick, not fixed when the drift starts.
TEST(Drift, AStepChangeTakesEffectAtTheNextTick)
{
    Bench b;
    sprayBalanced(b, 250);
    b.moveSlider(249);
    std::vector<float> steps;
    float top = b.state().theDrop.Top;
    const auto recordTicks = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            b.advanceBy(50ms);
            steps.push_back(b.state().theDrop.Top - top);
            top = b.state().theDrop.Top;
        }
    };
    recordTicks(3);
    b.advanceBy(20ms); // between ticks
    b.moveSlider(240);
    EXPECT_TRUE(b.state().Inching.Enabled);
    recordTicks(3);
    b.moveSlider(255);
    recordTicks(2);
    EXPECT_EQ(steps, (std::vector<float>{1, 1, 1, 10, 10, 10, -5, -5}));
}

// The Change handler compares the Tag with the slider's value exactly: one unit apart
// is a drift, and so is a fraction apart; only equality stops it.
TEST(Drift, ComparisonIsExact)
{
    struct Case
    {
        const char* tag;
        int V;
        bool drifts;
    };
    const Case cases[] = {
        {"250", 250, false},       {"250", 251, true},        {"250", 249, true},
        {"250.000001", 250, true}, {"249.999999", 250, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " against " + std::to_string(c.V));
        Bench b;
        sprayBalanced(b, 300);
        b.arrange([&](sim::Form1State& s) { s.Balance.Tag = c.tag; });
        ASSERT_TRUE(b.moveSlider(c.V));
        EXPECT_EQ(b.state().Inching.Enabled, c.drifts);
    }
}

// The drift reads BalancePre, not the Tag or the display: zeroing shows "0" and the
// drift goes on computing with U and V.
TEST(Drift, ReadsTheBalancingVoltageFromBalancePre)
{
    Bench b;
    sprayBalanced(b, 250);
    b.moveSlider(240);
    b.arrange([](sim::Form1State& s) {
        s.Balance.Tag = "100";
        s.WorkPre.Text = "7";
        s.BalancePre = "245";
    });
    b.advanceBy(1s);
    EXPECT_EQ(b.state().theDrop.Top, kStartTop + 20 * 5);
}

} // namespace
