#include "form1_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace simtest;
using sim::ControlId;
using sim::Form1State;

constexpr int kStartTop = 1500;
constexpr const char* kRestore = "恢复平衡电压";
constexpr const char* kZero = "平衡电压置零";
constexpr const char* kStoredZero = "置零";
constexpr const char* kLiftOn = "置零";
constexpr const char* kLiftOff = "加升降电压";

using Names = std::vector<std::string>;

// The zero button toggles between zeroed and held. A zeroing saves the display's text
// and shows "0", disables the slider and starts the fall; a restore puts the saved text
// back, enables the slider and stops the fall. Each click writes only these items.
TEST(ZeroButton, ZeroesAndRestoresInTurn)
{
    struct Click
    {
        const char* flag;
        const char* caption;
        bool falling;
        const char* saved;
        const char* display;
        bool sliderEnabled;
    };
    const Click clicks[] = {
        {"-1", kRestore, true, "250", "0", false},
        {"0", kZero, false, "250", "250", true},
        {"-1", kRestore, true, "250", "0", false},
        {"0", kZero, false, "250", "250", true},
    };
    const Names zeroWrites{"StartDrop.Tag", "StartDrop.Caption", "WorkPre.Tag",
                           "WorkPre.Text",  "Balance.Enabled",   "DownSet.Enabled"};

    Bench b;
    ASSERT_TRUE(b.spray({2000, kStartTop, 250, 8}));
    b.advanceBy(5s); // the mist's burst is over: only what the clicks start will tick
    for (std::size_t n = 0; n < std::size(clicks); ++n) {
        const Click& c = clicks[n];
        SCOPED_TRACE("click " + std::to_string(n + 1));
        const Form1State before = b.state();
        ASSERT_TRUE(b.click(ControlId::StartDrop));
        const Form1State& s = b.state();
        EXPECT_EQ(s.StartDrop.Tag, c.flag);
        EXPECT_EQ(s.StartDrop.Caption, c.caption);
        EXPECT_EQ(s.DownSet.Enabled, c.falling);
        EXPECT_EQ(s.WorkPre.Tag, c.saved);
        EXPECT_EQ(s.WorkPre.Text, c.display);
        EXPECT_EQ(s.Balance.Enabled, c.sliderEnabled);
        EXPECT_EQ(s.Balance.Value(), 250);
        EXPECT_EQ(beyond(changedProperties(before, s), zeroWrites), Names{});

        // While zeroed the droplet falls S at every 50 ms tick; while held it stays.
        const float top = s.theDrop.Top;
        b.advanceBy(1s);
        EXPECT_EQ(s.theDrop.Top, top + (c.falling ? 20 * 8 : 0));
    }
}

// Zeroing leaves the drift alone: it goes on with the same U and V, and its motion adds
// to the fall, S + (U - V) twips per 50 ms; a restore ends the fall, not the drift.
TEST(ZeroButton, DriftGoesOnThroughZeroAndRestore)
{
    struct Case
    {
        const char* name;
        int V;        // U is 250
        int zeroed;   // twips per 50 ms while zeroed
        int restored; // twips per 50 ms after the restore
    };
    const Case cases[] = {
        {"slider 10 below U, S 8", 240, 18, 10},
        {"slider at U", 250, 8, 0},
        {"slider above U by more than S: rises while the display reads 0", 270, -12, -20},
        {"slider above U by S exactly: stands still", 258, 0, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        ASSERT_TRUE(b.spray({2000, kStartTop, 250, 8}));
        b.moveSlider(c.V);
        ASSERT_TRUE(b.click(ControlId::StartDrop));
        EXPECT_EQ(b.state().WorkPre.Text, "0");
        EXPECT_EQ(b.state().Balance.Value(), c.V);
        EXPECT_EQ(b.state().Inching.Enabled, c.V != 250);

        b.advanceBy(50ms);
        EXPECT_EQ(b.state().theDrop.Top, kStartTop + c.zeroed);
        b.advanceBy(950ms);
        EXPECT_EQ(b.state().theDrop.Top, kStartTop + 20 * c.zeroed);
        EXPECT_EQ(b.state().WorkPre.Text, "0");

        ASSERT_TRUE(b.click(ControlId::StartDrop));
        EXPECT_EQ(b.state().WorkPre.Text, std::to_string(c.V));
        EXPECT_EQ(b.state().Inching.Enabled, c.V != 250);
        b.advanceBy(1s);
        EXPECT_EQ(b.state().theDrop.Top, kStartTop + 20 * c.zeroed + 20 * c.restored);
    }
}

// A spray while zeroed enables the slider and shows the new U, but leaves the saved
// text: the next restore writes the text saved before that spray, whatever the slider
// says by then, and a zeroing before the next change saves that restored text again.
TEST(ZeroButton, RestoreAfterASprayWhileZeroedWritesTheEarlierText)
{
    Bench b;
    ASSERT_TRUE(b.spray({2000, kStartTop, 250, 8}));
    b.moveSlider(240);
    ASSERT_TRUE(b.click(ControlId::StartDrop));
    ASSERT_EQ(b.state().WorkPre.Tag, "240");

    ASSERT_TRUE(b.spray({1800, 1200, 300, 12}));
    EXPECT_EQ(b.state().WorkPre.Text, "300");
    EXPECT_TRUE(b.state().Balance.Enabled);
    EXPECT_TRUE(b.moveSlider(290)); // the user can move it while the droplet falls
    EXPECT_EQ(b.state().WorkPre.Text, "290");
    EXPECT_EQ(b.state().StartDrop.Caption, kRestore);

    ASSERT_TRUE(b.click(ControlId::StartDrop));
    EXPECT_EQ(b.state().WorkPre.Text, "240"); // display and slider disagree now
    EXPECT_EQ(b.state().Balance.Value(), 290);
    EXPECT_TRUE(b.state().Balance.Enabled);

    ASSERT_TRUE(b.click(ControlId::StartDrop));
    EXPECT_EQ(b.state().WorkPre.Tag, "240");
}

// Before the first spray the zero and lift buttons and the slider are disabled: no
// press or move reaches a handler, nothing changes and nothing ticks.
TEST(ZeroAndLift, DisabledBeforeTheFirstSpray)
{
    Bench b;
    const Form1State start = b.state();
    EXPECT_FALSE(b.click(ControlId::StartDrop));
    EXPECT_FALSE(b.click(ControlId::UpDown));
    EXPECT_FALSE(b.moveSlider(300));
    EXPECT_FALSE(b.form.nextTickDue());
    b.advanceBy(1s);
    EXPECT_EQ(changedProperties(start, b.state()), Names{});
    EXPECT_EQ(b.state().StartDrop.Caption, kStoredZero);
    EXPECT_EQ(b.state().StartDrop.Tag, "0");
    EXPECT_EQ(b.state().UpDown.Tag, "0");
}

// The lift toggles its flag, its caption and UpSet, and nothing else, in every state
// of the window; while on it raises the droplet 5 twips every 20 ms.
TEST(Lift, SwitchesOnlyItsOwnThreeItems)
{
    struct Case
    {
        const char* name;
        std::function<void(Bench&)> setUp;
    };
    const Case cases[] = {
        {"after a spray", [](Bench&) {}},
        {"drifting and zeroed, stopwatch running, mist moving",
         [](Bench& b) {
             b.moveSlider(230);
             b.click(ControlId::StartDrop);
             b.click(ControlId::Calculagraph);
             b.advanceBy(500ms);
         }},
        {"after a restore, burst over",
         [](Bench& b) {
             b.click(ControlId::StartDrop);
             b.click(ControlId::StartDrop);
             b.advanceBy(5s);
         }},
    };
    const Names liftWrites{"UpDown.Caption", "UpDown.Tag", "UpSet.Enabled"}; // sorted
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        ASSERT_TRUE(b.spray({2000, kStartTop, 250, 8}));
        c.setUp(b);

        Form1State before = b.state();
        ASSERT_TRUE(b.click(ControlId::UpDown));
        EXPECT_EQ(changedProperties(before, b.state()), liftWrites);
        EXPECT_EQ(b.state().UpDown.Tag, "-1");
        EXPECT_EQ(b.state().UpDown.Caption, kLiftOn);
        EXPECT_TRUE(b.state().UpSet.Enabled);

        before = b.state();
        ASSERT_TRUE(b.click(ControlId::UpDown));
        EXPECT_EQ(changedProperties(before, b.state()), liftWrites);
        EXPECT_EQ(b.state().UpDown.Tag, "0");
        EXPECT_EQ(b.state().UpDown.Caption, kLiftOff);
        EXPECT_FALSE(b.state().UpSet.Enabled);
    }
}

// A lift left on for 100 ticks raises the droplet exactly 500 twips; switched off, it
// leaves the droplet where the last tick put it.
TEST(Lift, HundredTicksRaiseFiveHundredTwips)
{
    Bench b;
    ASSERT_TRUE(b.spray({2000, kStartTop, 250, 8}));
    ASSERT_TRUE(b.click(ControlId::UpDown));
    for (int tick = 1; tick <= 100; ++tick) {
        b.advanceBy(20ms);
        ASSERT_EQ(b.state().theDrop.Top, kStartTop - 5 * tick) << "tick " << tick;
    }
    ASSERT_TRUE(b.click(ControlId::UpDown));
    b.advanceBy(1s);
    EXPECT_EQ(b.state().theDrop.Top, kStartTop - 500);
    EXPECT_EQ(b.state().theDrop.Left, 2000);
}

// With the lift on and the zero button never clicked, both buttons read "置零"; the
// zero button's first click then names the restore, the lift's caption stays.
TEST(ZeroAndLift, BothButtonsReadZeroWhileTheLiftIsOn)
{
    Bench b;
    ASSERT_TRUE(b.spray({2000, kStartTop, 250, 8}));
    ASSERT_TRUE(b.click(ControlId::UpDown));
    EXPECT_EQ(b.state().StartDrop.Caption, kStoredZero);
    EXPECT_EQ(b.state().UpDown.Caption, kLiftOn);

    ASSERT_TRUE(b.click(ControlId::StartDrop));
    EXPECT_EQ(b.state().StartDrop.Caption, kRestore);
    EXPECT_EQ(b.state().UpDown.Caption, kLiftOn);
}

} // namespace
