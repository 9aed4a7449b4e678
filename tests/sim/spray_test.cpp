#include "form1_fixture.h"

#include "sim/form1.h"
#include "sim/random_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace simtest;
using sim::ControlId;
using sim::Form1State;

constexpr std::size_t kDrawsPerSpray = 55;

// Everything a spray may write; whatever else changes is a fault.
std::vector<std::string> whatASprayWrites()
{
    std::vector<std::string> names{
        "theDrop.Left",   "theDrop.Top",   "theDrop.Visible",  "theDrop.Tag",      "WorkPre.Text",
        "Balance.Tag",    "Balance.Value", "Balance.Enabled",  "Form1.BalancePre", "StartDrop.Enabled",
        "UpDown.Enabled", "FloatSet.Tag",  "FloatSet.Enabled", "Inching.Enabled", // the latter through the nested
                                                                                  // Change
    };
    for (const std::string& name : mistProperties({"Height", "Width", "Top", "Left", "Visible"}))
        names.push_back(name);
    return names;
}

void expectDroplet(const Form1State& s, const Droplet& d)
{
    EXPECT_EQ(s.theDrop.Left, d.left);
    EXPECT_EQ(s.theDrop.Top, d.top);
    EXPECT_TRUE(s.theDrop.Visible);
    EXPECT_EQ(s.theDrop.Tag, std::to_string(d.S));
    EXPECT_EQ(s.WorkPre.Text, std::to_string(d.U));
    EXPECT_EQ(s.Balance.Tag, std::to_string(d.U));
    EXPECT_EQ(s.BalancePre, std::to_string(d.U));
    EXPECT_EQ(s.Balance.Value(), d.U);
}

void expectMist(const Form1State& s, const Mist& mist)
{
    for (std::size_t i = 0; i < sim::kFloatCount; ++i) {
        SCOPED_TRACE("Float(" + std::to_string(i) + ")");
        EXPECT_EQ(s.Float[i].Height, mist[i].size);
        EXPECT_EQ(s.Float[i].Width, mist[i].size);
        EXPECT_EQ(s.Float[i].Top, mist[i].top);
        EXPECT_EQ(s.Float[i].Left, mist[i].left);
        EXPECT_TRUE(s.Float[i].Visible);
    }
}

Mist uniformMist(const Particle& p)
{
    Mist mist;
    mist.fill(p);
    return mist;
}

// Draws at either end of [0, 1) give the ends of every range, and never the excluded
// upper bound: the products are formed in double precision. So are those of a draw
// whose products fall just short of whole numbers, which single precision would round
// up to them: 1080 × r is 820.9999967 here, 821 in single precision.
TEST(Spray, DrawsGiveTheirRangesInDoublePrecision)
{
    struct Case
    {
        const char* name;
        float draw;
        Droplet droplet;
        Particle particle;
    };
    const Case cases[] = {
        {"every draw 0", 0.0f, {1080, 1080, 180, 6}, {40, 720, 720}},
        {"every draw 1 - 2^-24", kJustBelowOne, {3239, 2159, 339, 17}, {79, 2519, 3239}},
        {"every draw 0.760185182", 0.760185182f, {2721, 1900, 301, 15}, {70, 2088, 2635}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        ASSERT_TRUE(b.sprayWith(std::vector<float>(kDrawsPerSpray, c.draw)));
        expectDroplet(b.state(), c.droplet);
        expectMist(b.state(), uniformMist(c.particle));
        EXPECT_EQ(b.random.drawsTaken(), kDrawsPerSpray);
        EXPECT_EQ(b.random.overruns(), 0u);
    }
}

// Each draw feeds its own property, in the order of the spray's steps: droplet across,
// down, U, S, then each particle's size, down and across. Distinct values show a swap.
TEST(Spray, EachDrawFeedsItsPropertyInOrder)
{
    const Droplet droplet{1111, 1999, 233, 11};
    Mist mist;
    for (int i = 0; i < static_cast<int>(sim::kFloatCount); ++i)
        mist[static_cast<std::size_t>(i)] = {41 + 2 * i, 731 + 97 * i, 777 + 139 * i};

    Bench b;
    ASSERT_TRUE(b.sprayWith(sprayDraws(droplet, mist)));
    expectDroplet(b.state(), droplet);
    expectMist(b.state(), mist);
    EXPECT_EQ(b.random.drawsTaken(), kDrawsPerSpray);
    EXPECT_EQ(b.random.overruns(), 0u);
}

// A spray takes exactly 55 draws, and nothing else draws: not the other buttons, the
// slider, nor any timer, before the first spray or after it.
TEST(Spray, TakesExactly55DrawsAndNothingElseDraws)
{
    Bench b;
    b.click(ControlId::Calculagraph);
    b.click(ControlId::StartDrop); // disabled yet
    b.click(ControlId::UpDown);
    b.advanceBy(1s);
    EXPECT_EQ(b.random.drawsTaken() + b.random.overruns(), 0u);

    ASSERT_TRUE(b.spray({1500, 1500, 250, 9}));
    EXPECT_EQ(b.random.drawsTaken(), kDrawsPerSpray);

    b.moveSlider(240);
    b.click(ControlId::StartDrop);
    b.click(ControlId::UpDown);
    b.advanceBy(5s); // drift, fall, lift, the whole mist burst and the stopwatch
    b.click(ControlId::StartDrop);
    b.moveSlider(260);
    b.click(ControlId::UpDown);
    b.click(ControlId::Calculagraph);
    b.advanceBy(1s);
    EXPECT_EQ(b.random.drawsTaken(), kDrawsPerSpray);
    EXPECT_EQ(b.random.overruns(), 0u);

    ASSERT_TRUE(b.spray({2000, 1200, 300, 12}));
    EXPECT_EQ(b.random.drawsTaken(), 2 * kDrawsPerSpray);
    EXPECT_EQ(b.random.overruns(), 0u);
}

// A spray that moves the slider runs the Change handler nested, after the Tag holds the
// new U, so the drift ends and the display shows U. A spray that draws the U at which
// the slider stands runs no Change: the drift keeps its state, with a step of 0.
TEST(Spray, NestedChangeRunsOnlyWhenTheSliderMoves)
{
    struct Case
    {
        const char* name;
        std::function<void(Bench&)> before;
        int U;
        bool inchingAfter;
    };
    const auto balanced = [](Bench& b) { b.spray({1500, 1500, 250, 9}); };
    const auto drifting = [=](Bench& b) {
        balanced(b);
        b.moveSlider(240);
    };
    const Case cases[] = {
        {"first spray, lowest U", [](Bench&) {}, 180, false},
        {"first spray, highest U", [](Bench&) {}, 339, false},
        {"drifting, new U elsewhere", drifting, 300, false},
        {"drifting, new U one above the slider", drifting, 241, false},
        {"balanced, same U again", balanced, 250, false},
        {"drifting, new U at the slider's value", drifting, 240, true},
        {"zeroed and drifting, new U at the slider's value",
         [=](Bench& b) {
             drifting(b);
             b.click(ControlId::StartDrop);
         },
         240, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        c.before(b);
        ASSERT_TRUE(b.spray({2000, 1300, c.U, 7}));
        EXPECT_EQ(b.state().Balance.Value(), c.U);
        EXPECT_EQ(b.state().WorkPre.Text, std::to_string(c.U));
        EXPECT_EQ(b.state().Inching.Enabled, c.inchingAfter);

        // A drift left on moves the new droplet by nothing; only a fall, if the
        // working voltage is zeroed, moves it: ten ticks of S = 7.
        b.advanceBy(500ms);
        EXPECT_EQ(b.state().theDrop.Top, 1300 + (b.state().DownSet.Enabled ? 10 * 7 : 0));
        EXPECT_EQ(b.state().Inching.Enabled, c.inchingAfter);
    }
}

// The bounds come from the grid lines at the moment of the spray, not from constants;
// only X1 of the vertical lines and Y1 of the horizontal ones are read.
TEST(Spray, PlacementFollowsTheGridLines)
{
    const auto moveLines = [](Form1State& s) {
        s.tier[1].X1 = 100;  // mist, left
        s.tier[2].X1 = 200;  // droplet, left
        s.tier[8].X1 = 1000; // both, right
        s.range[1].Y1 = 50;  // mist, top
        s.range[2].Y1 = 300; // droplet, top
        s.range[5].Y1 = 700; // droplet, bottom
        s.range[6].Y1 = 900; // mist, bottom
    };
    struct Case
    {
        const char* name;
        float draw;
        Droplet droplet; // left and top only
        Particle particle;
    };
    const Case cases[] = {
        {"every draw 0", 0.0f, {200, 300}, {40, 50, 100}},
        {"every draw 1 - 2^-24", kJustBelowOne, {999, 699}, {79, 899, 999}},
        {"every draw 1/2", 0.5f, {600, 500}, {60, 475, 550}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        b.arrange(moveLines);
        ASSERT_TRUE(b.sprayWith(std::vector<float>(kDrawsPerSpray, c.draw)));
        EXPECT_EQ(b.state().theDrop.Left, c.droplet.left);
        EXPECT_EQ(b.state().theDrop.Top, c.droplet.top);
        for (const sim::Shape& p : b.state().Float) {
            EXPECT_EQ(p.Width, c.particle.size);
            EXPECT_EQ(p.Top, c.particle.top);
            EXPECT_EQ(p.Left, c.particle.left);
        }
    }
}

// A spray may come in any state of the window. It replaces the droplet, U, S and the
// mist, and leaves the zero button, the lift and the stopwatch as they were; the
// timers that move the droplet act on the new one from their next tick.
TEST(Spray, InEveryStateOfTheWindow)
{
    const Droplet first{1500, 1500, 250, 8};
    const Droplet second{2000, 1200, 300, 12};
    const Mist secondMist = uniformMist({70, 2000, 3000});

    struct Case
    {
        const char* name;
        std::function<void(Bench&)> before;
        std::function<void(Bench&)> after;
    };
    const Case cases[] = {
        {"start", [](Bench&) {},
         [&](Bench& b) {
             EXPECT_EQ(b.state().StartDrop.Caption, "置零");
             EXPECT_TRUE(b.state().StartDrop.Enabled);
             EXPECT_TRUE(b.state().UpDown.Enabled);
             EXPECT_TRUE(b.state().Balance.Enabled);
             EXPECT_FALSE(b.state().Inching.Enabled);
             EXPECT_EQ(b.state().WorkPre.Tag, "0");
         }},
        {"working voltage zeroed",
         [&](Bench& b) {
             b.spray(first);
             b.moveSlider(240);
             b.click(ControlId::StartDrop); // saves "240"
             b.advanceBy(1s);
         },
         [&](Bench& b) {
             const Form1State& s = b.state();
             EXPECT_EQ(s.StartDrop.Tag, "-1");
             EXPECT_EQ(s.StartDrop.Caption, "恢复平衡电压");
             EXPECT_TRUE(s.DownSet.Enabled);
             EXPECT_EQ(s.WorkPre.Tag, "240");
             EXPECT_EQ(s.WorkPre.Text, "300"); // U, not "0"
             EXPECT_TRUE(s.Balance.Enabled);
             EXPECT_FALSE(s.Inching.Enabled);
             b.advanceBy(50ms);
             EXPECT_EQ(s.theDrop.Top, second.top + second.S); // the new droplet falls by its own S
             b.click(ControlId::StartDrop);
             EXPECT_EQ(s.WorkPre.Text, "240"); // the text saved before this spray
             EXPECT_EQ(s.Balance.Value(), 300);
             EXPECT_TRUE(s.Balance.Enabled);
             EXPECT_FALSE(s.DownSet.Enabled);
         }},
        {"lift on",
         [&](Bench& b) {
             b.spray(first);
             b.click(ControlId::UpDown);
             b.advanceBy(1s);
         },
         [&](Bench& b) {
             const Form1State& s = b.state();
             EXPECT_EQ(s.UpDown.Tag, "-1");
             EXPECT_EQ(s.UpDown.Caption, "置零");
             EXPECT_TRUE(s.UpSet.Enabled);
             b.advanceBy(20ms);
             EXPECT_EQ(s.theDrop.Top, second.top - 5);
         }},
        {"working voltage zeroed and lift on",
         [&](Bench& b) {
             b.spray(first);
             b.click(ControlId::StartDrop);
             b.click(ControlId::UpDown);
             b.advanceBy(1s);
         },
         [&](Bench& b) {
             b.advanceBy(100ms); // two ticks of the fall, five of the lift
             EXPECT_EQ(b.state().theDrop.Top, second.top + 2 * second.S - 5 * 5);
         }},
        {"drifting",
         [&](Bench& b) {
             b.spray(first);
             b.moveSlider(200);
             b.advanceBy(1s);
         },
         [&](Bench& b) {
             EXPECT_FALSE(b.state().Inching.Enabled);
             b.advanceBy(1s);
             EXPECT_EQ(b.state().theDrop.Top, second.top);
         }},
        {"during a mist burst",
         [&](Bench& b) {
             b.spray(first);
             b.advanceBy(1s);
             ASSERT_EQ(b.state().FloatSet.Tag, "50");
         },
         [&](Bench& b) {
             EXPECT_TRUE(b.state().FloatSet.Enabled);
             EXPECT_EQ(b.state().FloatSet.Tag, "0");
             expectMist(b.state(), secondMist);
         }},
        {"after a mist burst",
         [&](Bench& b) {
             b.spray(first);
             b.advanceBy(5s);
             ASSERT_FALSE(b.state().FloatSet.Enabled);
         },
         [&](Bench& b) {
             EXPECT_TRUE(b.state().FloatSet.Enabled);
             EXPECT_EQ(b.state().FloatSet.Tag, "0");
             expectMist(b.state(), secondMist);
         }},
        {"stopwatch running",
         [&](Bench& b) {
             b.click(ControlId::Calculagraph);
             b.spray(first);
             b.advanceBy(1s);
         },
         [&](Bench& b) {
             EXPECT_EQ(b.state().TimeView.Text, "1");
             EXPECT_TRUE(b.state().StopWatch.Enabled);
             b.advanceBy(1s);
             EXPECT_EQ(b.state().TimeView.Text, "2");
         }},
    };
    const std::vector<std::string> mayWrite = whatASprayWrites();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        c.before(b);
        const Form1State before = b.state();
        ASSERT_TRUE(b.sprayWith(sprayDraws(second, secondMist)));
        EXPECT_EQ(beyond(changedProperties(before, b.state()), mayWrite), std::vector<std::string>{});
        expectDroplet(b.state(), second);
        expectMist(b.state(), secondMist);
        EXPECT_EQ(b.state().FloatSet.Tag, "0");
        EXPECT_TRUE(b.state().FloatSet.Enabled);
        c.after(b);
    }
}

// The run's fixed source makes every run spray the same droplets and mists: two fresh
// windows doing the same agree in every property, and what the user does between
// sprays does not change what the next spray brings.
TEST(Spray, EveryRunSpraysTheSameSequence)
{
    sim::FixedSequenceRandom randomA;
    sim::FixedSequenceRandom randomB;
    sim::FixedSequenceRandom randomC;
    sim::Form1 a(randomA);
    sim::Form1 b(randomB);
    sim::Form1 c(randomC);
    for (sim::Form1* f : {&a, &b, &c})
        f->load();

    std::vector<Form1State> sprays;
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE("spray " + std::to_string(n + 1));
        ASSERT_TRUE(a.click(ControlId::Spray));
        ASSERT_TRUE(b.click(ControlId::Spray));
        EXPECT_EQ(changedProperties(a.state(), b.state()), std::vector<std::string>{});

        // c meddles before each spray: stopwatch, zero, lift, slider and time.
        c.click(ControlId::Calculagraph);
        c.click(ControlId::StartDrop);
        c.click(ControlId::UpDown);
        c.userChangeBalance(100 + 50 * n);
        c.advanceTo(c.now() + 300ms);
        ASSERT_TRUE(c.click(ControlId::Spray));
        const Form1State& sc = c.state();
        EXPECT_EQ(sc.theDrop.Left, a.state().theDrop.Left);
        EXPECT_EQ(sc.theDrop.Top, a.state().theDrop.Top);
        EXPECT_EQ(sc.theDrop.Tag, a.state().theDrop.Tag);
        EXPECT_EQ(sc.BalancePre, a.state().BalancePre);
        for (std::size_t i = 0; i < sim::kFloatCount; ++i) {
            EXPECT_EQ(sc.Float[i].Width, a.state().Float[i].Width);
            EXPECT_EQ(sc.Float[i].Top, a.state().Float[i].Top);
            EXPECT_EQ(sc.Float[i].Left, a.state().Float[i].Left);
        }
        sprays.push_back(a.state());
    }
    // Not a constant source: the three sprays differ from one another.
    EXPECT_NE(changedProperties(sprays[0], sprays[1]), std::vector<std::string>{});
    EXPECT_NE(changedProperties(sprays[1], sprays[2]), std::vector<std::string>{});
}

} // namespace
