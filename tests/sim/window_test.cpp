#include "scripted_random.h"
#include "sim/form1.h"
#include "sim/window.h"
#include "window_test_access.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using sim::ControlId;
using sim::Time;

namespace {

/// A window whose handlers record what reaches them and, where a test asks, do what a
/// real handler would: assign the slider, switch a timer.
class ProbeWindow final : public sim::Window
{
public:
    std::vector<std::string> log;
    int assignInHandler = -1; // Value that Load and a click assign, if any
    ControlId timerToStartOnClick = ControlId::Frame1;
    ControlId timerToStopOnTick = ControlId::Frame1;

    using Window::controls;

protected:
    void onLoad() override
    {
        log.push_back("Load");
        assignIfAsked();
    }

    void onClick(ControlId button) override
    {
        log.push_back("Click " + std::string(sim::controlName(button)));
        assignIfAsked();
        if (sim::Timer* t = controls().timer(timerToStartOnClick))
            t->Enabled = true;
    }

    void onBalanceChange() override { log.push_back("Change " + std::to_string(state().Balance.Value())); }

    void onTimer(ControlId timer) override
    {
        log.push_back("Tick " + std::string(sim::controlName(timer)) + " at "
                      + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now()).count()));
        if (sim::Timer* t = controls().timer(timerToStopOnTick))
            t->Enabled = false;
    }

private:
    void assignIfAsked()
    {
        if (assignInHandler < 0)
            return;
        assignBalanceValue(assignInHandler);
        // The nested Change has run by the time the assignment returns.
        log.push_back("after assignment, Value " + std::to_string(state().Balance.Value()));
    }
};

std::vector<std::string> lines(std::initializer_list<const char*> l)
{
    return {l.begin(), l.end()};
}

} // namespace

// Assigning a different Value runs Change at once, nested; the same Value runs nothing;
// both hold while the slider is disabled, and in Load as in a click. (Load assigns the
// 400 the slider holds, and a Change then would leave no trace: Load writes the
// display's "0" after it, and the drift stays off since Value equals the Tag. So the
// rule is watched here, where the handlers' runs are seen.)
TEST(WindowDelivery, AssigningTheSliderRunsChangeNestedOnlyOnADifferentValue)
{
    struct Case
    {
        const char* name;
        bool inLoad;
        int assign;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"same value", false, 400, lines({"Click Spray", "after assignment, Value 400"})},
        {"different value", false, 250, lines({"Click Spray", "Change 250", "after assignment, Value 250"})},
        {"past the top end, clamped to the value it holds", false, 1000,
         lines({"Click Spray", "after assignment, Value 400"})},
        {"same value in Load", true, 400, lines({"Load", "after assignment, Value 400"})},
        {"different value in Load", true, 250, lines({"Load", "Change 250", "after assignment, Value 250"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeWindow w;
        ASSERT_FALSE(w.state().Balance.Enabled); // stored disabled: the rule holds regardless
        w.assignInHandler = c.assign;
        if (c.inLoad)
            w.load();
        else
            EXPECT_TRUE(w.click(ControlId::Spray));
        EXPECT_EQ(w.log, c.expected);
    }
}

// A disabled button takes no click; an enabled one does, once per click.
TEST(WindowDelivery, ClicksReachEnabledButtonsOnly)
{
    ProbeWindow w;
    EXPECT_FALSE(w.click(ControlId::StartDrop));
    EXPECT_FALSE(w.click(ControlId::UpDown));
    EXPECT_FALSE(w.click(ControlId::Balance)); // not a button at all
    EXPECT_TRUE(w.log.empty());

    w.controls().StartDrop.Enabled = true;
    EXPECT_TRUE(w.click(ControlId::StartDrop));
    EXPECT_EQ(w.log, lines({"Click StartDrop"}));
}

// The user moves the slider only while it is enabled; each move that changes Value
// runs Change once, and the ends hold.
TEST(WindowDelivery, UserMovesOfTheSlider)
{
    ProbeWindow w;
    EXPECT_FALSE(w.userChangeBalance(390)); // disabled
    EXPECT_EQ(w.state().Balance.Value(), 400);

    w.controls().Balance.Enabled = true;
    EXPECT_TRUE(w.userChangeBalance(390));
    EXPECT_FALSE(w.userChangeBalance(390)); // no change, no handler
    EXPECT_TRUE(w.userChangeBalance(-20));  // stops at the bottom end
    EXPECT_FALSE(w.userChangeBalance(-1));
    EXPECT_TRUE(w.userChangeBalance(401)); // and at the top
    EXPECT_EQ(w.log, lines({"Change 390", "Change 0", "Change 400"}));
}

// No tick while a timer is off; the first one interval after switch-on; none after a
// handler switches it off.
TEST(WindowDelivery, TimersTickOnlyWhileEnabled)
{
    ProbeWindow w;
    w.advanceTo(1s);
    EXPECT_TRUE(w.log.empty());
    EXPECT_FALSE(w.nextTickDue());

    w.timerToStartOnClick = ControlId::StopWatch;
    w.click(ControlId::Calculagraph); // at 1000 ms
    ASSERT_TRUE(w.nextTickDue());
    EXPECT_EQ(*w.nextTickDue(), 1050ms);

    w.advanceTo(1049ms);
    EXPECT_EQ(w.log.size(), 1u);
    w.advanceTo(1140ms); // two due, delivered late, each seeing its own due time
    EXPECT_EQ(w.log, lines({"Click Calculagraph", "Tick StopWatch at 1050", "Tick StopWatch at 1100"}));

    w.log.clear();
    w.timerToStopOnTick = ControlId::StopWatch;
    w.advanceTo(1400ms);
    EXPECT_EQ(w.log, lines({"Tick StopWatch at 1150"}));
    EXPECT_FALSE(w.nextTickDue());
}

// Ticks of several timers come in time order, and a tick never runs inside a handler.
TEST(WindowDelivery, TicksOfSeveralTimersInterleaveInTimeOrder)
{
    ProbeWindow w;
    w.controls().UpSet.Enabled = true;   // 20 ms
    w.controls().DownSet.Enabled = true; // 50 ms
    w.load();
    w.log.clear();
    w.advanceTo(100ms);
    EXPECT_EQ(w.log, lines({"Tick UpSet at 20", "Tick UpSet at 40", "Tick DownSet at 50", "Tick UpSet at 60",
                            "Tick UpSet at 80", "Tick DownSet at 100", "Tick UpSet at 100"}));
}

// Start-up and Exit: Load leaves the start state as it found it, the slider at 400,
// the display at "0" and every timer off; Exit then ends the program, after which
// nothing more is delivered. (That Load runs no Change is the window's rule for
// assigning a held value; see AssigningTheSliderRunsChangeNestedOnlyOnADifferentValue.)
TEST(Form1, LoadChangesNothingAndExitEndsEverything)
{
    simtest::ScriptedRandom random;
    sim::Form1 form(random);
    form.load();
    const sim::Form1State& s = form.state();
    EXPECT_EQ(s.Balance.Value(), 400);
    EXPECT_EQ(s.Balance.Tag, "400");
    EXPECT_FALSE(s.Balance.Enabled);
    EXPECT_EQ(s.WorkPre.Text, "0");
    EXPECT_EQ(s.WorkPre.Tag, "0");
    EXPECT_EQ(s.BalancePre, "");
    EXPECT_FALSE(form.nextTickDue()); // no timer runs, the drift's included

    EXPECT_TRUE(form.click(ControlId::Exit));
    EXPECT_TRUE(form.ended());
    EXPECT_FALSE(form.click(ControlId::Spray));
    EXPECT_FALSE(form.nextTickDue());
    EXPECT_EQ(random.drawsTaken() + random.overruns(), 0u);
}

// The stored start state that every run begins in.
TEST(Form1, StoredStartState)
{
    const sim::Form1State s = sim::storedState();
    EXPECT_EQ(s.Caption, "Vantorel实验");

    struct ButtonCase
    {
        ControlId id;
        const char* caption;
        bool enabled;
        const char* tag;
    };
    for (const ButtonCase& c :
         {ButtonCase{ControlId::Spray, "喷油滴", true, ""}, ButtonCase{ControlId::Exit, "退出", true, ""},
          ButtonCase{ControlId::Calculagraph, "开始计时", true, "0"},
          ButtonCase{ControlId::StartDrop, "置零", false, "0"},
          ButtonCase{ControlId::UpDown, "加升降电压", false, "0"}}) {
        SCOPED_TRACE(std::string(sim::controlName(c.id)));
        const sim::CommandButton& b = *s.button(c.id);
        EXPECT_EQ(b.Caption, c.caption);
        EXPECT_EQ(b.Enabled, c.enabled);
        EXPECT_EQ(b.Tag, c.tag);
    }

    EXPECT_EQ(s.WorkPre.Text, "0");
    EXPECT_EQ(s.WorkPre.Tag, "0");
    EXPECT_FALSE(s.WorkPre.Enabled);
    EXPECT_EQ(s.TimeView.Text, "0");
    EXPECT_EQ(s.TimeView.Tag, "");
    EXPECT_FALSE(s.TimeView.Enabled);
    EXPECT_EQ(s.Label2.Caption, "秒");

    EXPECT_EQ(s.Balance.Min, 400);
    EXPECT_EQ(s.Balance.Max, 0);
    EXPECT_EQ(s.Balance.SmallChange, 1);
    EXPECT_EQ(s.Balance.LargeChange, 10);
    EXPECT_EQ(s.Balance.Value(), 400);
    EXPECT_EQ(s.Balance.Tag, "400");
    EXPECT_FALSE(s.Balance.Enabled);

    struct TimerCase
    {
        ControlId id;
        int interval;
    };
    for (const TimerCase& c :
         {TimerCase{ControlId::Inching, 50}, TimerCase{ControlId::DownSet, 50}, TimerCase{ControlId::FloatSet, 20},
          TimerCase{ControlId::UpSet, 20}, TimerCase{ControlId::StopWatch, 50}}) {
        SCOPED_TRACE(std::string(sim::controlName(c.id)));
        EXPECT_FALSE(s.timer(c.id)->Enabled);
        EXPECT_EQ(s.timer(c.id)->Interval, c.interval);
        EXPECT_EQ(s.timer(c.id)->Tag, "");
    }
    EXPECT_EQ(s.BalancePre, "");
}

// The wake-up gathers the ticks of other timers that fall due within the merge span of
// the first one, and no more: two 20 ms timers 12 ms apart wake the thread once per
// period, and each tick, delivered late, still sees its own due time.
TEST(WindowDelivery, WakeUpMergesTicksDueWithinTheSpan)
{
    ProbeWindow w;
    w.load();
    w.timerToStartOnClick = ControlId::UpSet;
    w.click(ControlId::Spray); // at 0: UpSet due at 20, 40, ...
    w.advanceTo(12ms);
    w.timerToStartOnClick = ControlId::FloatSet;
    w.click(ControlId::Spray); // at 12: FloatSet due at 32, 52, ...
    w.log.clear();

    struct Case
    {
        Time span;
        Time wake;
    };
    for (const Case& c : {Case{0ms, 20ms}, Case{11ms, 20ms}, Case{12ms, 32ms}, Case{20ms, 32ms}}) {
        SCOPED_TRACE(std::to_string(c.span.count()) + " ns");
        ASSERT_TRUE(w.nextWakeUp(c.span));
        EXPECT_EQ(*w.nextWakeUp(c.span), c.wake);
    }

    w.advanceTo(*w.nextWakeUp(12ms));
    EXPECT_EQ(w.log, lines({"Tick UpSet at 20", "Tick FloatSet at 32"}));
    EXPECT_EQ(*w.nextWakeUp(12ms), 52ms); // UpSet at 40 gathers FloatSet at 52

    sim::WindowTestAccess::arrange(w, [](sim::Form1State& s) { s.UpSet.Enabled = s.FloatSet.Enabled = false; });
    EXPECT_FALSE(w.nextWakeUp(12ms)); // nothing runs, nothing wakes
}
