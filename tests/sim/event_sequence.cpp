/*
 * Builds random event sequences for the simulated form, plays each one against a fresh sim::Form1
 * and checks it, and shrinks a failing sequence into a short report. generate turns a seed into a
 * Scenario, and run hands it to a Player. The Player feeds the form draws through a
 * RecordingRandom. Around every event and every tick it builds the expected state from the state
 * just before, plus what that handler may write. It then checks the rules that hold between
 * handlers against counters it keeps beside the form. The first broken rule becomes a Failure
 * carrying the event index and the tick within that event; shrink removes events or halves amounts
 * as long as that same rule still breaks, and report prints both runs.
 */
#include "event_sequence.h"
#include "state_changes.h"

#include "sim/decimal_text.h"
#include "sim/form1.h"
#include "sim/random_source.h"
#include "sim/twips.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <random>
#include <sstream>

namespace eventseq {
namespace {

using sim::ControlId;
using sim::Form1State;
using sim::Time;
using Kind = Event::Kind;
using namespace std::chrono_literals;

/// What the stopwatch reads after n ticks, worked out in whole hundredths so that it
/// owes nothing to the program's own number formatting: "0", "0.05", "0.1", "1.15".
std::string stopwatchReading(std::int64_t ticks, const std::string& separator)
{
    // Each tick adds five hundredths; for example, 23 ticks give 115 hundredths, so the whole part
    // is "1" and the cents are 15, which reads "1.15".
    const std::int64_t hundredths = ticks * 5;
    std::string reading = std::to_string(hundredths / 100);
    // The separator appears only when there are cents, so 20 ticks give "1" and not "1.0" or
    // "1.00".
    if (const std::int64_t cents = hundredths % 100; cents != 0) {
        reading += separator;
        // The tens digit is always written and the units digit only when it is nonzero: 1 tick
        // gives "0.05", while 2 ticks give "0.1" rather than "0.10".
        reading += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            reading += static_cast<char>('0' + cents % 10);
    }
    // The separator is the form's own, so a run with "," expects readings such as "1,15".
    return reading;
}

// ---------------------------------------------------------------------------------
// The draws

/// Where a run's draws come from: the program's fixed sequence, or a seeded generator
/// that also gives both ends of [0, 1) now and then. Copyable, so that the next draws
/// can be looked at without being taken.
class DrawStream
{
public:
    // The seed is mixed with a constant before it seeds the generator, so the draws do not repeat
    // the numbers that generate() took from the same seed to build the events.
    DrawStream(bool seeded, std::uint64_t seed)
        : m_seeded(seeded)
        , m_generator(seed ^ 0xd1ce5eedULL)
    {}

    float next()
    {
        // Unseeded runs take the program's fixed sequence and never touch the generator.
        if (!m_seeded)
            return m_fixed.next();
        // kUnit is 2^-24, the step of a float with 24 bits of fraction in [0, 1), so every value
        // built from it is exact in single precision.
        constexpr float kUnit = 1.0f / 16777216.0f;
        // One case in sixteen gives exactly 0, and one gives the largest such value below 1. The
        // other fourteen take the top 24 bits of a second 64-bit number and scale them into [0,
        // 1). A draw therefore uses either one or two generator outputs.
        switch (m_generator() % 16) {
        case 0: return 0.0f;
        case 1: return 1.0f - kUnit;
        // Shifting right by 40 leaves 24 bits, 0 to 16777215, so the result is at most 1 - 2^-24.
        default: return static_cast<float>(m_generator() >> 40) * kUnit;
        }
    }

private:
    // Fixed for the whole stream; a copy made by RecordingRandom's peek follows the same branch.
    bool m_seeded;
    // Read only when m_seeded is false, but copied along with the rest, so a peek of an unseeded
    // stream also starts from the current position.
    sim::FixedSequenceRandom m_fixed;
    // Read only when m_seeded is true; copying the stream copies its state, so a copy yields
    // exactly the draws the original will yield next.
    std::mt19937_64 m_generator;
};

/// The form's random source: passes the stream's draws on and keeps the ones taken.
class RecordingRandom final : public sim::RandomSource
{
public:
    // Takes the stream by value; the form's draws come only from this copy.
    explicit RecordingRandom(DrawStream stream)
        : m_stream(stream)
    {}

    // Every draw is kept in order; the Player clears the list at the start of each event and each
    // tick, so it holds only the draws of the step being checked.
    float next() override
    {
        const float r = m_stream.next();
        m_taken.push_back(r);
        return r;
    }

    /// The balancing voltage that the next spray will draw (its third draw).
    int nextBalancingVoltage() const
    {
        // Works on a copy, so the real stream is not advanced and the spray that follows still
        // gets these very draws.
        DrawStream peek = m_stream;
        // The first two draws of a spray place the droplet, giving its Left and then its Top; the
        // third gives U.
        peek.next();
        peek.next();
        // This is the same mapping as spray()'s between(180, 340, r[2]): a draw of 0.5 gives 180 +
        // 80 = 260, and the highest draw gives 339.
        return 180 + static_cast<int>(static_cast<double>(peek.next()) * 160);
    }

    // Non-const so that startEvent can clear the list between steps.
    std::vector<float>& taken() { return m_taken; }

private:
    DrawStream m_stream;
    std::vector<float> m_taken;
};

// ---------------------------------------------------------------------------------
// Reading the state

const char* const kZeroFirstCaption = "置零";
// The zero button's caption while it is not zeroed, once it has been clicked at least once; before
// the first click checkState expects kZeroFirstCaption instead.
const char* const kZeroHeldCaption = "平衡电压置零";
// The zero button's caption while zeroed, when its Tag is "-1" and DownSet runs.
const char* const kZeroZeroedCaption = "恢复平衡电压";
// The lift button's caption while its Tag is "0" and UpSet is off.
const char* const kLiftOffCaption = "加升降电压";
// The lift button's caption while its Tag is "-1" and UpSet runs.
const char* const kLiftOnCaption = "置零";
// The stopwatch button's caption while StopWatch is off.
const char* const kStopwatchStoppedCaption = "开始计时";
// The stopwatch button's caption while StopWatch runs.
const char* const kStopwatchRunningCaption = "停止计时";

// Once the checker's droplet sum reaches this size, it stops predicting the Top exactly and takes
// the form's value instead.
constexpr double kExactFloatLimit = 16777216.0; // 2^24: single precision holds every whole number below it

// Plain std::to_string digits with no separator and a leading minus for negative numbers; the
// expected texts are written this way on purpose, so that they do not depend on the form's
// formatting.
std::string digits(std::int64_t n)
{
    return std::to_string(n);
}

bool isWhole(double x)
{
    // Rejects NaN and the infinities as well as fractions: 2.5 fails, and so does an infinite Top.
    return std::isfinite(x) && x == std::trunc(x);
}

/// The text of a whole number from lo to hi, written as plain digits.
bool isDigitsOfWholeIn(const std::string& text, int lo, int hi)
{
    // Anything longer than four characters is refused before conversion, which also keeps
    // std::stoi far from overflow.
    if (text.empty() || text.size() > 4)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    // Only digits remain at this point, so stoi cannot throw here.
    const int n = std::stoi(text);
    // Comparing with the number's own digits rejects leading zeros: "0250" parses to 250, which
    // prints as "250", so it fails.
    return n >= lo && n <= hi && digits(n) == text;
}

/// Every property in which two states differ, one per line, for a failure's message.
std::string differences(const Form1State& was, const Form1State& is)
{
    // Lists each property in the form "name: was -> is", using the names that propertyChanges
    // gives.
    std::string text;
    for (const simtest::PropertyChange& c : simtest::propertyChanges(was, is))
        text += "\n    " + c.name + ": " + c.was + " -> " + c.is;
    // An empty list still reads as a line, so a failure that compared unequal states is never
    // silent.
    return text.empty() ? "\n    (no difference)" : text;
}

/// Everything of the slider but its Value, which only the window may set.
bool sameSliderApartFromValue(const sim::ScrollBar& a, const sim::ScrollBar& b)
{
    // Compares every field but Value, so a check can demand that only Value moved, or that
    // everything but Value matches.
    return a.Min == b.Min && a.Max == b.Max && a.SmallChange == b.SmallChange && a.LargeChange == b.LargeChange
           && a.Enabled == b.Enabled && a.Tag == b.Tag;
}

// ---------------------------------------------------------------------------------
// The run

/// A timer's ticks as the rules place them: the first one interval after it is
/// switched on, then every interval; switching on a timer that runs keeps its phase.
struct TimerSchedule
{
    // A schedule is on only after followTimers has seen the timer enabled.
    bool on = false;
    // The time of the handler that switched the timer on; all its ticks fall on this grid.
    Time anchor{};
    Time interval{};
    // The ticks delivered since the anchor.
    std::int64_t taken = 0;

    // For example, an anchor at 1000 ms with a 50 ms interval and 2 ticks taken puts the next tick
    // at 1150 ms.
    Time due() const { return anchor + interval * (taken + 1); }
};

/// Plays events on a fresh form and checks the rules that hold between handlers,
/// keeping beside the form only what those rules speak of: how many sprays and
/// zeroing clicks there were, what the last Change found, the ticks counted since
/// the stopwatch's start and the mist's spray, and where the droplet was put.
class Player
{
public:
    // Members are initialized in declaration order, so m_random exists before the form takes it
    // and m_ownCoverage exists before m_coverage may refer to it; a null coverage sends the counts
    // to the player's own record.
    Player(const Scenario& scenario, Coverage* coverage)
        : m_random(DrawStream(scenario.seededDraws, scenario.seed))
        , m_form(m_random, scenario.decimalSeparator)
        , m_coverage(coverage ? *coverage : m_ownCoverage)
    {
        // Every schedule starts off, so the start-up check demands that load leaves no tick due.
        m_form.load();
        m_before = m_form.state();
        checkState("start-up");
    }

    // Stops at the first failure; an exception thrown by an event is reported as a broken rule of
    // that event.
    std::optional<Failure> play(const std::vector<Event>& events)
    {
        for (std::size_t i = 0; i < events.size() && !m_failure; ++i) {
            m_index = i;
            try {
                apply(events[i]);
            } catch (const std::exception& e) {
                fail("nothing throws", std::string("threw: ") + e.what());
            } catch (...) {
                fail("nothing throws", "threw something");
            }
        }
        return m_failure;
    }

private:
    const Form1State& state() const { return m_form.state(); }

    // Only the first failure is kept; rules broken afterwards are ignored, so the failure reported
    // and shrunk is always the earliest one.
    void fail(const char* rule, std::string detail)
    {
        if (!m_failure)
            m_failure = Failure{m_index, m_tickInEvent, rule, std::move(detail)};
    }

// The detail is streamed, so callers can chain values with <<; it is built only when the condition
// fails.
#define EXPECT_RULE(condition, rule, detail)                                                                           \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::ostringstream message_;                                                                               \
            message_ << detail;                                                                                        \
            fail(rule, message_.str());                                                                                \
        }                                                                                                              \
    } while (false)

    // Run before each event, each tick and each clock move, so every comparison is with the state
    // just before that step, and the draw check sees only the draws of that step.
    void startEvent()
    {
        m_tickInEvent = 0;
        m_before = state();
        m_random.taken().clear();
    }

    void apply(const Event& e)
    {
        startEvent();
        switch (e.kind) {
        case Kind::Click: click(e.button); break;
        // The sum is taken in 64 bits from the current Value; slide then narrows it.
        case Kind::SliderBy: slide(static_cast<std::int64_t>(state().Balance.Value()) + e.amount); break;
        case Kind::SliderTo: slide(e.amount); break;
        // The Tag is parsed as a decimal and truncated, so "250" lands on 250.
        case Kind::SliderToTag: slide(static_cast<std::int64_t>(sim::parseDecimal(state().Balance.Tag))); break;
        // Lands on the U that the next spray will draw, so that spray finds the slider already
        // there and runs no Change.
        case Kind::SliderToNextU: slide(m_random.nextBalancingVoltage()); break;
        case Kind::Wait: waitUntil(m_form.now() + Time(e.amount)); break;
        // With no timer running nothing happens; otherwise the clock stops 1 ns short of the next
        // tick, and no tick may fire.
        case Kind::WaitJustShort:
            if (const auto due = m_form.nextTickDue())
                waitUntil(*due - 1ns);
            break;
        // A count of tick moments rather than of timer ticks: timers due together are delivered as
        // one, and the loop ends early once no timer runs.
        case Kind::Ticks:
            for (std::int64_t k = 0; k < e.amount && !m_failure; ++k) {
                const auto due = m_form.nextTickDue();
                if (!due)
                    break;
                tick(*due);
            }
            break;
        }
        // Clicks have their own draw check in click(); any other event that draws breaks this
        // rule.
        EXPECT_RULE(m_random.taken().empty() || e.kind == Kind::Click, "draws only in a spray",
                    m_random.taken().size() << " draws");
        checkState("after the event");
    }

    // --- clicks -----------------------------------------------------------------

    void click(ControlId id)
    {
        // Judged on the state before the click; after Exit no click may run, whatever the button
        // shows.
        const bool enabled = m_before.button(id)->Enabled && !m_ended;
        const bool ran = m_form.click(id);
        EXPECT_RULE(ran == enabled, "a click runs the handler exactly when the button is enabled",
                    "click of " << sim::controlName(id) << (enabled ? " (enabled)" : " (disabled)") << " ran " << ran);
        const std::size_t draws = m_random.taken().size();
        // A spray that runs takes exactly 55 draws, the count spray() indexes into; every other
        // click takes none.
        EXPECT_RULE(draws == (ran && id == ControlId::Spray ? 55u : 0u), "55 draws per spray and none otherwise",
                    draws << " draws in a click of " << sim::controlName(id));
        if (!ran) {
            // Clicks after Exit are not counted as clicks of disabled buttons.
            m_coverage.clicksOfDisabledButtons += m_ended ? 0 : 1;
            expectUnchanged("a click that runs no handler changes nothing");
            return;
        }
        switch (id) {
        case ControlId::Spray: spray(); break;
        case ControlId::StartDrop: zeroButton(); break;
        case ControlId::UpDown: liftButton(); break;
        case ControlId::Calculagraph: stopwatchButton(); break;
        case ControlId::Exit:
            EXPECT_RULE(m_form.ended(), "Exit ends the program", "");
            expectUnchanged("Exit changes no control");
            m_ended = true;
            ++m_coverage.exits;
            break;
        default: break;
        }
        // A timer switched on by the handler starts its phase at the click's time.
        followTimers(m_form.now());
    }

    void spray()
    {
        const Form1State& b = m_before;
        const Form1State& a = state();
        const std::vector<float>& r = m_random.taken();
        // A wrong draw count has already failed in click(); returning here avoids indexing past
        // the draws.
        if (r.size() != 55)
            return; // already reported
        // Mirrors the form's mapping: lower plus the truncated share of the span. A draw in [0, 1)
        // gives lower to upper - 1; for example, 180 + trunc(160 × 0.999) = 339.
        auto between = [](double lower, double upper, float draw) {
            return lower + std::trunc((upper - lower) * static_cast<double>(draw));
        };
        const auto U = static_cast<std::int64_t>(between(180, 340, r[2]));
        const auto S = static_cast<std::int64_t>(between(6, 18, r[3]));
        // The spray moves the slider to U, and Change runs only if the Value was not already U.
        const bool changeRuns = b.Balance.Value() != U;

        ++m_coverage.sprays;
        // These counters record how often each harder case was reached; they decide nothing in the
        // checks.
        m_coverage.spraysOntoTheSameVoltage += changeRuns ? 0 : 1;
        m_coverage.spraysWhileDrifting += b.Inching.Enabled ? 1 : 0;
        m_coverage.spraysWhileZeroed += b.DownSet.Enabled ? 1 : 0;

        Form1State expected = b;
        // Left runs from 1080 to 3239 and Top from 1080 to 2159.
        expected.theDrop.Left = static_cast<float>(between(1080, 3240, r[0]));
        expected.theDrop.Top = static_cast<float>(between(1080, 2160, r[1]));
        expected.theDrop.Visible = true;
        // S, the fall step from 6 to 17, is kept as digits in the droplet's Tag for DownSet to
        // read.
        expected.theDrop.Tag = digits(S);
        expected.WorkPre.Text = digits(U);
        expected.BalancePre = digits(U);
        expected.StartDrop.Enabled = true;
        expected.UpDown.Enabled = true;
        // Particle i takes draw 4 + 3i for its size, 5 + 3i for its Top and 6 + 3i for its Left.
        for (std::size_t i = 0; i < sim::kFloatCount; ++i) {
            sim::Shape& p = expected.Float[i];
            p.Height = p.Width = static_cast<float>(between(40, 80, r[4 + 3 * i]));
            p.Top = static_cast<float>(between(720, 2520, r[5 + 3 * i]));
            p.Left = static_cast<float>(between(720, 3240, r[6 + 3 * i]));
            p.Visible = true;
        }
        // The mist's burst restarts: its counter shows "0" and its timer runs.
        expected.FloatSet.Tag = "0";
        expected.FloatSet.Enabled = true;
        // Change then compares U with a Tag that now holds U, so it turns the drift off. Without a
        // Change, the drift keeps whatever state it had.
        if (changeRuns)
            expected.Inching.Enabled = false;

        // The slider is checked on its own: its Value must be U, and the rest must match the state
        // before, except that the Tag now holds U and the slider is enabled.
        EXPECT_RULE(a.Balance.Value() == U, "a spray sets the slider to U",
                    "U " << U << ", slider " << a.Balance.Value());
        sim::ScrollBar slider = b.Balance;
        slider.Tag = digits(U);
        slider.Enabled = true;
        EXPECT_RULE(sameSliderApartFromValue(a.Balance, slider), "a spray writes U to the slider's Tag and enables it",
                    differences(b, a));
        // Copied from the found state, so the whole-state comparison below judges every field
        // except the slider, which was checked above.
        expected.Balance = a.Balance;
        EXPECT_RULE(a == expected, "a spray writes what its draws give, and nothing else",
                    "expected vs found:" << differences(expected, a));

        // The records beside the form follow the spray: the display shows U, the mist count
        // restarts, and each particle's Left is fixed until the next spray.
        ++m_sprays;
        m_sliderEnabled = true;
        if (changeRuns)
            m_drift = false;
        m_display = digits(U);
        m_mistTicks = 0;
        for (std::size_t i = 0; i < sim::kFloatCount; ++i)
            m_mistLefts[i] = a.Float[i].Left;
        m_drop = a.theDrop.Top;
        // A fresh Top from the draws is whole and small, so exact tracking resumes even if an
        // earlier drift or fall had gone past 2^24.
        m_dropExact = true;
    }

    /// What a click of a toggle button leaves: its flag complemented, its caption naming
    /// the next click and its timer following the flag; `on` tells which way it went.
    Form1State toggled(sim::CommandButton Form1State::*button, sim::Timer Form1State::*timer, const char* onCaption,
                       const char* offCaption, bool& on) const
    {
        // A Tag of "0" means off, and a click turns it on; any other Tag counts as on, and the
        // click turns it off.
        Form1State expected = m_before;
        on = (m_before.*button).Tag == "0";
        (expected.*button).Tag = on ? "-1" : "0";
        (expected.*button).Caption = on ? onCaption : offCaption;
        (expected.*timer).Enabled = on;
        return expected;
    }

    // Zeroing saves the display's text in WorkPre.Tag and shows "0"; restoring puts that saved
    // text back and leaves the Tag as it is.
    void zeroButton()
    {
        const Form1State& b = m_before;
        bool zeroing = false;
        Form1State expected =
            toggled(&Form1State::StartDrop, &Form1State::DownSet, kZeroZeroedCaption, kZeroHeldCaption, zeroing);
        if (zeroing) {
            expected.WorkPre.Tag = b.WorkPre.Text;
            expected.WorkPre.Text = "0";
            m_saved = m_display;
            m_display = "0";
        } else {
            expected.WorkPre.Text = b.WorkPre.Tag;
            m_display = m_saved;
        }
        // The slider is disabled while zeroed and enabled again by the restore.
        expected.Balance.Enabled = !zeroing;
        m_sliderEnabled = !zeroing;
        // Both zeroing and restore clicks are counted; after the first click, checkState expects
        // kZeroHeldCaption instead of kZeroFirstCaption.
        ++m_zeroClicks;
        EXPECT_RULE(state() == expected,
                    zeroing ? "a zeroing writes its four steps" : "a restore writes its four steps",
                    "expected vs found:" << differences(expected, state()));
    }

    // The lift button only toggles: its flag, caption and UpSet change, and nothing else.
    void liftButton()
    {
        bool on = false;
        const Form1State expected =
            toggled(&Form1State::UpDown, &Form1State::UpSet, kLiftOnCaption, kLiftOffCaption, on);
        EXPECT_RULE(state() == expected, "the lift button flips its flag, caption and timer, and nothing else",
                    "expected vs found:" << differences(expected, state()));
    }

    // Starting shows "0" and restarts the tick count; stopping leaves the last reading on show.
    void stopwatchButton()
    {
        bool start = false;
        Form1State expected = toggled(&Form1State::Calculagraph, &Form1State::StopWatch, kStopwatchRunningCaption,
                                      kStopwatchStoppedCaption, start);
        if (start) {
            expected.TimeView.Text = "0";
            m_stopwatchTicks = 0;
        }
        EXPECT_RULE(state() == expected, "the stopwatch button starts from \"0\" or stops, and changes nothing else",
                    "expected vs found:" << differences(expected, state()));
    }

    // --- the slider ---------------------------------------------------------------

    void slide(std::int64_t target)
    {
        // Narrowed to int because the window takes an int: the far values of randomEvent, such as
        // INT_MIN, pass through unchanged, and larger 64-bit targets are held to the int range.
        const int value = static_cast<int>(
            std::clamp<std::int64_t>(target, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        const sim::ScrollBar& b = m_before.Balance;
        // The slider's own clamp brings the target within its ends, so a drop at 401 or at 32768
        // lands on its top end.
        const std::int16_t v = b.clamp(value);
        // Change is due only while the program runs, the slider is enabled and the clamped value
        // differs from the current Value; a move onto the current Value runs nothing.
        const bool changes = !m_ended && b.Enabled && v != b.Value();
        m_coverage.movesOfTheDisabledSlider += (!m_ended && !b.Enabled) ? 1 : 0;
        m_coverage.slidesWhileZeroed += (changes && m_before.DownSet.Enabled) ? 1 : 0;

        // Returns whether Change ran, which must match the prediction above.
        const bool ran = m_form.userChangeBalance(value);
        EXPECT_RULE(ran == changes, "a move runs Change exactly when the enabled slider's Value changes",
                    "move to " << value << " from " << b.Value() << (b.Enabled ? "" : " (disabled)") << " ran " << ran);
        if (!ran) {
            expectUnchanged("a move that runs no Change changes nothing");
            return;
        }
        const Form1State& a = state();
        EXPECT_RULE(a.Balance.Value() == v, "a move stops at the slider's ends",
                    "move to " << value << " gave " << a.Balance.Value());
        EXPECT_RULE(sameSliderApartFromValue(a.Balance, b), "a move changes only the slider's Value",
                    differences(m_before, a));
        Form1State expected = m_before;
        expected.Balance = a.Balance;
        expected.WorkPre.Text = digits(a.Balance.Value());
        // An exact comparison: with a Tag of "250", V 249 turns the drift on, while V 250 turns it
        // off.
        expected.Inching.Enabled = sim::parseDecimal(b.Tag) != static_cast<double>(a.Balance.Value());
        EXPECT_RULE(a == expected, "Change shows V and switches the drift by V against the Tag, and nothing else",
                    "expected vs found:" << differences(expected, a));
        // The drift's expected state changes only when Change runs.
        m_drift = expected.Inching.Enabled;
        m_display = expected.WorkPre.Text;
        // If Change switched Inching on, its schedule starts now; if Inching was already running,
        // it keeps its phase.
        followTimers(m_form.now());
    }

    // --- the clock ----------------------------------------------------------------

    void waitUntil(Time target)
    {
        // Ticks due at or before the target are delivered first, each checked on its own.
        for (;;) {
            const auto due = m_form.nextTickDue();
            if (!due || *due > target || m_failure)
                break;
            tick(*due);
        }
        // Resets the snapshot after those ticks, so the clock move is compared with the state the
        // last tick left.
        startEvent();
        m_form.advanceTo(target);
        expectUnchanged("the clock changes nothing between ticks");
    }

    /// Delivers the ticks due at one moment, which the checker names from its own
    /// schedule, and checks what each of their handlers may write.
    void tick(Time at)
    {
        // Once Exit has run, no schedule stays on, so any tick delivered here breaks this rule.
        EXPECT_RULE(!m_ended, "no tick after Exit", "");
        // Kept across startEvent, so a failure names its tick within a Ticks event; cutAfter uses
        // that number.
        const std::int64_t ticksBefore = m_tickInEvent; // startEvent clears the count
        startEvent();
        m_tickInEvent = ticksBefore + 1;
        // The timers due come from the checker's own schedule rather than the form's; all those
        // due at this moment run in one advanceTo.
        std::vector<ControlId> due;
        for (std::size_t i = 0; i < sim::kTimers.size(); ++i)
            if (m_timers[i].on && m_timers[i].due() == at)
                due.push_back(sim::kTimers[i]);
        m_form.advanceTo(at);
        ++m_coverage.ticks;
        EXPECT_RULE(m_random.taken().empty(), "draws only in a spray", m_random.taken().size() << " draws in a tick");

        const Form1State& b = m_before;
        Form1State expected = b;
        // Marks the drift, the fall and the lift as they move this tick, for the coverage count of
        // ticks with all three.
        bool moves[3] = {false, false, false};
        for (ControlId id : due) {
            switch (id) {
            case ControlId::Inching: {
                EXPECT_RULE(!b.BalancePre.empty(), "the drift never reads BalancePre empty", "");
                // The drift reads U from BalancePre and V from the slider: U 250 and V 240 move
                // the droplet down by 10, while V 260 moves it up by 10.
                moveDrop(std::trunc(sim::parseDecimal(b.BalancePre) - b.Balance.Value()));
                moves[0] = true;
                break;
            }
            case ControlId::DownSet:
                // The fall step S comes from the droplet's Tag.
                moveDrop(sim::parseDecimal(b.theDrop.Tag));
                moves[1] = true;
                break;
            case ControlId::UpSet:
                // The lift raises the droplet by 5 each tick.
                moveDrop(-5);
                moves[2] = true;
                break;
            case ControlId::FloatSet: {
                // The count before this tick is compared: the tick that finds 201 is the 202nd of
                // the burst, and it hides the particles and stops FloatSet.
                const bool ends = m_mistTicks > 200;
                for (std::size_t i = 0; i < sim::kFloatCount; ++i) {
                    sim::Shape& p = expected.Float[i];
                    // Particles wider than 60 sink by 10 and the rest rise by 10; the new Top is
                    // the value that sim::storedTwips gives, as the form stores it.
                    p.Top = sim::storedTwips(static_cast<double>(p.Top) + (p.Width > 60 ? 10 : -10));
                    if (ends)
                        p.Visible = false;
                }
                if (ends) {
                    expected.FloatSet.Enabled = false;
                    ++m_coverage.burstsEnded;
                }
                ++m_mistTicks;
                // The counter still advances on the ending tick, so after the burst the Tag reads
                // "202".
                expected.FloatSet.Tag = digits(m_mistTicks);
                break;
            }
            case ControlId::StopWatch:
                ++m_stopwatchTicks;
                expected.TimeView.Text = stopwatchReading(m_stopwatchTicks, m_form.decimalSeparator());
                break;
            default: break;
            }
        }
        m_coverage.ticksWithEveryMotion += (moves[0] && moves[1] && moves[2]) ? 1 : 0;
        // Every motion of this tick has already been summed into m_drop. Past 2^24 the found Top
        // is copied, so only the other fields are judged.
        if (m_dropExact)
            expected.theDrop.Top = static_cast<float>(m_drop);
        else
            expected.theDrop.Top = state().theDrop.Top; // past 2^24 the sum is no longer exact
        EXPECT_RULE(state() == expected, "the ticks due move what their handlers move, and nothing else",
                    "ticks of" << names(due) << " at " << at.count()
                               << " ns; expected vs found:" << differences(expected, state()));
        // The ticks are counted only after the comparison, so the failure message shows the
        // schedule as it stood when they fired.
        for (ControlId id : due)
            ++m_timers[timerIndex(id)].taken;
        // A timer switched off by this tick, such as FloatSet at the end of its burst, drops out
        // of the schedule.
        followTimers(at);
        checkState("after a tick");
    }

    // Sums in double. For example, a Top of 16777200 plus a step of 17 reaches 16777217, and from
    // then on the Top is no longer followed until the next spray.
    void moveDrop(double amount)
    {
        if (!m_dropExact)
            return;
        m_drop += amount;
        if (std::abs(m_drop) >= kExactFloatLimit) {
            m_dropExact = false;
            ++m_coverage.dropsBeyondSinglePrecision;
        }
    }

    static std::string names(const std::vector<ControlId>& ids)
    {
        std::string text;
        for (ControlId id : ids)
            text += " " + std::string(sim::controlName(id));
        // " nothing" keeps the failure message readable when no timer was due.
        return text.empty() ? " nothing" : text;
    }

    // Called only with ids taken from sim::kTimers, so the search always finds its index.
    static std::size_t timerIndex(ControlId id)
    {
        for (std::size_t i = 0; i < sim::kTimers.size(); ++i)
            if (sim::kTimers[i] == id)
                return i;
        return 0;
    }

    /// Brings the checker's schedule in line with the timers' Enabled after a handler
    /// ran at `at`: a timer switched on ticks one interval later.
    void followTimers(Time at)
    {
        // A timer newly enabled is anchored at `at` with no ticks taken; one that was already on
        // keeps its anchor, even if the handler switched it off and on again. A disabled timer, or
        // any timer after Exit, drops out.
        for (std::size_t i = 0; i < sim::kTimers.size(); ++i) {
            const sim::Timer& t = *state().timer(sim::kTimers[i]);
            TimerSchedule& s = m_timers[i];
            if (t.Enabled && !m_ended && !s.on)
                s = {true, at, std::chrono::milliseconds(t.Interval), 0};
            else if (!t.Enabled || m_ended)
                s.on = false;
        }
    }

    void expectUnchanged(const char* rule)
    {
        // Any property that differs is listed in the failure.
        EXPECT_RULE(state() == m_before, rule, differences(m_before, state()));
    }

    // --- the rules between handlers ---------------------------------------------

    void checkState(const char* when)
    {
        // These rules must hold after start-up, after every event and after every tick, whatever
        // the path that led there.
        const Form1State& s = state();
        const bool sprayed = m_sprays > 0;

        // Each toggle's flag, caption and timer stand together.
        const std::string zeroHeld = m_zeroClicks == 0 ? kZeroFirstCaption : kZeroHeldCaption;
        // Until the first zero click the unzeroed caption is kZeroFirstCaption; after it, the
        // caption is kZeroHeldCaption.
        EXPECT_RULE((s.StartDrop.Tag == "0" && s.StartDrop.Caption == zeroHeld && !s.DownSet.Enabled)
                        || (s.StartDrop.Tag == "-1" && s.StartDrop.Caption == kZeroZeroedCaption && s.DownSet.Enabled),
                    "the zero button's flag, caption and fall stand together",
                    when << ": Tag \"" << s.StartDrop.Tag << "\", Caption \"" << s.StartDrop.Caption << "\", DownSet "
                         << s.DownSet.Enabled << ", " << m_zeroClicks << " clicks so far");
        EXPECT_RULE((s.UpDown.Tag == "0" && s.UpDown.Caption == kLiftOffCaption && !s.UpSet.Enabled)
                        || (s.UpDown.Tag == "-1" && s.UpDown.Caption == kLiftOnCaption && s.UpSet.Enabled),
                    "the lift button's flag, caption and timer stand together",
                    when << ": Tag \"" << s.UpDown.Tag << "\", Caption \"" << s.UpDown.Caption << "\", UpSet "
                         << s.UpSet.Enabled);
        EXPECT_RULE(
            (s.Calculagraph.Tag == "0" && s.Calculagraph.Caption == kStopwatchStoppedCaption && !s.StopWatch.Enabled)
                || (s.Calculagraph.Tag == "-1" && s.Calculagraph.Caption == kStopwatchRunningCaption
                    && s.StopWatch.Enabled),
            "the stopwatch's flag, caption and timer stand together",
            when << ": Tag \"" << s.Calculagraph.Tag << "\", Caption \"" << s.Calculagraph.Caption << "\", StopWatch "
                 << s.StopWatch.Enabled);

        // The drift runs exactly when the last Change found V off the Tag.
        EXPECT_RULE(s.Inching.Enabled == m_drift, "the drift runs exactly when the last Change found V off the Tag",
                    when << ": Inching " << s.Inching.Enabled << ", V " << s.Balance.Value() << ", Tag \""
                         << s.Balance.Tag << "\"");

        // The mist shows exactly while its timer runs, all 17 together, for 201 ticks.
        bool allAlike = true;
        // Every particle's visibility must equal FloatSet's Enabled, so a single stray particle
        // breaks the rule.
        for (const sim::Shape& p : s.Float)
            allAlike = allAlike && p.Visible == s.FloatSet.Enabled;
        EXPECT_RULE(allAlike, "the mist is visible exactly while FloatSet runs", when);
        // The burst runs from a spray until 202 of its ticks have passed; before any spray, the
        // mist is off.
        EXPECT_RULE(s.FloatSet.Enabled == (sprayed && m_mistTicks <= 201),
                    "the mist's burst lasts from the spray to its 202nd tick",
                    when << ": FloatSet " << s.FloatSet.Enabled << " after " << m_mistTicks << " ticks");
        // Before the first spray the Tag is empty.
        EXPECT_RULE(s.FloatSet.Tag == (sprayed ? digits(m_mistTicks) : ""), "the mist's Tag counts its ticks",
                    when << ": Tag \"" << s.FloatSet.Tag << "\" after " << m_mistTicks << " ticks");

        // U in both places, V within the ends.
        if (sprayed)
            EXPECT_RULE(s.Balance.Tag == s.BalancePre && isDigitsOfWholeIn(s.BalancePre, 180, 339),
                        "the slider's Tag and BalancePre hold the same U",
                        when << ": Tag \"" << s.Balance.Tag << "\", BalancePre \"" << s.BalancePre << "\"");
        else
            EXPECT_RULE(s.Balance.Tag == "400" && s.BalancePre.empty(), "before a spray U is the stored one", when);
        // V stays in 0..400 whatever the moves, including INT_MIN and INT_MAX.
        EXPECT_RULE(s.Balance.Value() >= 0 && s.Balance.Value() <= 400, "V stays in 0..400",
                    when << ": V " << s.Balance.Value());

        // The droplet: shown from the first spray on, at a whole place.
        EXPECT_RULE(s.theDrop.Visible == sprayed && s.theDrop.Width == 75 && s.theDrop.Height == 75,
                    "the droplet shows from the first spray on, 75 twips across", when);
        if (sprayed) {
            // Left is set only by a spray, so it stays whole and within the spray's range.
            EXPECT_RULE(isWhole(s.theDrop.Left) && s.theDrop.Left >= 1080 && s.theDrop.Left <= 3239,
                        "the droplet's Left is where the spray put it", when << ": Left " << s.theDrop.Left);
            EXPECT_RULE(isDigitsOfWholeIn(s.theDrop.Tag, 6, 17), "the fall step is a whole number from 6 to 17",
                        when << ": Tag \"" << s.theDrop.Tag << "\"");
        }
        // The whole-number check applies only below 2^24, where exact tracking is possible.
        if (std::abs(s.theDrop.Top) < kExactFloatLimit)
            EXPECT_RULE(isWhole(s.theDrop.Top), "the droplet's Top stays a whole number",
                        when << ": Top " << s.theDrop.Top);
        // While exact, the Top must equal the spray's place plus every tick's amount.
        if (m_dropExact)
            EXPECT_RULE(static_cast<double>(s.theDrop.Top) == m_drop,
                        "the droplet's Top is the spray's place plus every tick's amount",
                        when << ": Top " << s.theDrop.Top << ", expected " << m_drop);

        // The stopwatch shows n × 0.05 after n ticks since its start.
        EXPECT_RULE(s.TimeView.Text == stopwatchReading(m_stopwatchTicks, m_form.decimalSeparator()),
                    "the stopwatch shows n × 0.05 after n ticks",
                    when << ": \"" << s.TimeView.Text << "\" after " << m_stopwatchTicks << " ticks");

        // What is enabled.
        EXPECT_RULE(s.StartDrop.Enabled == sprayed && s.UpDown.Enabled == sprayed,
                    "the zero and lift buttons are enabled from the first spray on", when);
        // The slider is enabled by a spray and after a restore, and disabled by a zeroing. A spray
        // while zeroed enables it again, even though the zero button stays zeroed.
        EXPECT_RULE(s.Balance.Enabled == m_sliderEnabled,
                    "the slider is enabled from the first spray on, but not while zeroed until a spray",
                    when << ": Balance " << s.Balance.Enabled);
        EXPECT_RULE(s.Spray.Enabled && s.Exit.Enabled && s.Calculagraph.Enabled && !s.WorkPre.Enabled
                        && !s.TimeView.Enabled,
                    "Spray, Exit and Calculagraph stay enabled, the displays disabled", when);

        // The display: V's digits after a Change, U's after a spray, "0" while
        // zeroed, the saved text after a restore.
        EXPECT_RULE(s.WorkPre.Text == m_display && s.WorkPre.Tag == m_saved,
                    "the voltage display shows what the last of spray, Change, zeroing and restore wrote",
                    when << ": Text \"" << s.WorkPre.Text << "\" (expected \"" << m_display << "\"), Tag \""
                         << s.WorkPre.Tag << "\" (expected \"" << m_saved << "\")");

        // The particles keep the size and Left the spray gave them.
        if (sprayed) {
            // Size, squareness and Left come only from the spray: 40 to 79 twips, with the Left
            // recorded in m_mistLefts.
            for (std::size_t i = 0; i < sim::kFloatCount; ++i) {
                const sim::Shape& p = s.Float[i];
                EXPECT_RULE(p.Width == p.Height && isWhole(p.Width) && p.Width >= 40 && p.Width <= 79
                                && p.Left == m_mistLefts[i],
                            "each particle keeps its square size and its Left",
                            when << ": Float(" << i << ") " << p.Width << " x " << p.Height << " at Left " << p.Left);
            }
        }

        // The grid never moves.
        EXPECT_RULE(s.tier == m_stored.tier && s.range == m_stored.range, "the grid never changes", when);

        // The timers tick on the grid of their switch-on times.
        std::optional<Time> next;
        // The earliest due time over the running schedules must be the form's next tick; with no
        // schedule on, the form must have none due.
        for (const TimerSchedule& t : m_timers)
            if (t.on && (!next || t.due() < *next))
                next = t.due();
        const auto due = m_form.nextTickDue();
        EXPECT_RULE(due == next, "a timer ticks one interval after its switch-on, then every interval, only while on",
                    when << ": next tick " << (due ? std::to_string(due->count()) : "none") << " ns, expected "
                         << (next ? std::to_string(next->count()) : "none") << " ns");
        // The form's ended flag must follow the checker's, which only Exit sets.
        EXPECT_RULE(m_form.ended() == m_ended, "only Exit ends the program", when);
    }

#undef EXPECT_RULE

    // Declared before m_form, so it is built first.
    RecordingRandom m_random;
    sim::Form1 m_form;
    Coverage m_ownCoverage;
    Coverage& m_coverage;
    // Gives the grid to compare against and the droplet's starting Top.
    const Form1State m_stored = sim::storedState();
    Form1State m_before;
    // The index of the event being played, reported in a Failure.
    std::size_t m_index = 0;
    // Zero outside a tick; during a Ticks event, the 1-based number of the current tick.
    std::int64_t m_tickInEvent = 0;
    std::optional<Failure> m_failure;

    // What the rules speak of, kept beside the form.
    std::size_t m_sprays = 0;
    // Counts zeroing and restore clicks alike; only whether it is zero matters.
    std::size_t m_zeroClicks = 0;
    // Whether the last Change found V off the Tag; a spray that runs no Change leaves it as it
    // was.
    bool m_drift = false;
    bool m_sliderEnabled = false;
    // Set by Exit; after it, clicks and moves must run nothing and no timer may tick.
    bool m_ended = false;
    // Starts as "0", so the start-up check expects the stored display to show "0".
    std::string m_display = "0";
    // Follows WorkPre.Tag, which only a zeroing writes.
    std::string m_saved = "0";
    std::int64_t m_stopwatchTicks = 0;
    std::int64_t m_mistTicks = 0;
    std::array<float, sim::kFloatCount> m_mistLefts{};
    // Starts at the stored Top, so the Top check holds before the first spray.
    double m_drop = m_stored.theDrop.Top;
    bool m_dropExact = true;
    // One schedule per entry of sim::kTimers, in the same order.
    std::array<TimerSchedule, sim::kTimers.size()> m_timers{};
};

// ---------------------------------------------------------------------------------
// The generator

Event clickOf(ControlId id)
{
    return {Kind::Click, id, 0};
}

Event ticks(std::int64_t n)
{
    // Only the amount is read for Ticks, so the button is filler.
    return {Kind::Ticks, ControlId::Spray, n};
}

template <typename Generator>
std::int64_t uniform(Generator& g, std::int64_t lo, std::int64_t hi)
{
    // Both ends are included, so uniform(g, 0, 1) picks 0 or 1.
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(g);
}

template <typename Generator>
Event randomEvent(Generator& g)
{
    // Out of 100 rolls: 7 sprays, 8 zero clicks, 7 lift clicks, 5 stopwatch clicks, 8 steps of ±1,
    // 6 steps of ±10, 4 drops at -30..430, 1 far drop, 3 drops at the Tag, 2 at the next U, 32
    // waits, 3 waits just short and 14 runs of ticks.
    const auto roll = uniform(g, 0, 99);
    if (roll < 7)
        return clickOf(ControlId::Spray);
    if (roll < 15)
        return clickOf(ControlId::StartDrop);
    if (roll < 22)
        return clickOf(ControlId::UpDown);
    if (roll < 27)
        return clickOf(ControlId::Calculagraph);
    if (roll < 35)
        return {Kind::SliderBy, {}, uniform(g, 0, 1) ? 1 : -1};
    if (roll < 41)
        return {Kind::SliderBy, {}, uniform(g, 0, 1) ? 10 : -10};
    if (roll < 45)
        return {Kind::SliderTo, {}, uniform(g, -30, 430)};
    if (roll < 46) {
        // The int extremes, the values just beyond and at the ends of the int16 range, and -1 and
        // 401 just outside the slider's 0..400.
        constexpr std::array<std::int64_t, 8> kFar{
            std::numeric_limits<int>::min(), -32769, -32768, -1, 401, 32767, 32768, std::numeric_limits<int>::max()};
        return {Kind::SliderTo, {}, kFar[static_cast<std::size_t>(uniform(g, 0, kFar.size() - 1))]};
    }
    if (roll < 49)
        return {Kind::SliderToTag, {}, 0};
    if (roll < 51)
        return {Kind::SliderToNextU, {}, 0};
    if (roll < 83) {
        const auto kind = uniform(g, 0, 9);
        // Of waits, 7 in 10 are whole milliseconds from 1 to 10, 2 in 10 are any count of
        // nanoseconds up to 10 ms, and 1 in 10 is a wait of zero.
        if (kind < 7)
            return {Kind::Wait, {}, uniform(g, 1, 10) * 1'000'000};
        if (kind < 9)
            return {Kind::Wait, {}, uniform(g, 1, 10'000'000)};
        return {Kind::Wait, {}, 0};
    }
    if (roll < 86)
        return {Kind::WaitJustShort, {}, 0};
    // Of tick runs, 6 in 10 have 1 to 5 ticks, 3 in 10 have 6 to 60, and 1 in 10 has 61 to 600.
    const auto length = uniform(g, 0, 9);
    if (length < 6)
        return ticks(uniform(g, 1, 5));
    if (length < 9)
        return ticks(uniform(g, 6, 60));
    return ticks(uniform(g, 61, 600));
}

} // namespace

std::string describe(const Event& e)
{
    switch (e.kind) {
    case Kind::Click: return "click " + std::string(sim::controlName(e.button));
    case Kind::SliderBy: return std::string("slider ") + (e.amount > 0 ? "+" : "") + digits(e.amount);
    case Kind::SliderTo: return "slider dropped at " + digits(e.amount);
    case Kind::SliderToTag: return "slider dropped at its Tag";
    case Kind::SliderToNextU: return "slider dropped at the next spray's U";
    case Kind::Wait:
        // Whole milliseconds are shown in ms and anything else in ns, so a 3 ms wait reads "wait 3
        // ms".
        if (e.amount % 1'000'000 == 0)
            return "wait " + digits(e.amount / 1'000'000) + " ms";
        return "wait " + digits(e.amount) + " ns";
    case Kind::WaitJustShort: return "wait until 1 ns before the next tick";
    case Kind::Ticks: return digits(e.amount) + (e.amount == 1 ? " tick" : " ticks");
    }
    // Reached only by a kind outside the enumeration.
    return "?";
}

// A scenario depends only on the seed and the order of the generator's calls, so adding or
// reordering a call changes the scenario every seed gives.
Scenario generate(std::uint64_t seed)
{
    std::mt19937_64 g(seed);
    Scenario s;
    s.seed = seed;
    // One run in four takes seeded draws, and one in four uses "," as its decimal separator.
    s.seededDraws = uniform(g, 0, 3) == 0;
    if (uniform(g, 0, 3) == 0)
        s.decimalSeparator = ",";
    std::vector<Event>& events = s.events;

    // Some runs first hold one motion alone for a long stretch: the mist's 202 ticks
    // after a spray, then the lift, the fall, a full-speed drift or the stopwatch.
    switch (uniform(g, 0, 15)) {
    // Each of these four openings comes up once in 16 runs; in the other 12, the run starts
    // straight with random events.
    case 0: events = {clickOf(ControlId::Spray), ticks(202), clickOf(ControlId::UpDown), ticks(500)}; break;
    case 1: events = {clickOf(ControlId::Spray), ticks(202), clickOf(ControlId::StartDrop), ticks(500)}; break;
    case 2:
        // V goes to 0 or 400, and since U lies in 180..339, each drift tick then moves the droplet
        // by 180 to 339 down or by 61 to 220 up.
        events = {clickOf(ControlId::Spray), ticks(202), {Kind::SliderTo, {}, uniform(g, 0, 1) * 400}, ticks(500)};
        break;
    case 3: events = {clickOf(ControlId::Calculagraph), ticks(1200)}; break;
    default: break;
    }

    // The total includes any opening, so an opening is never cut short.
    const auto length = static_cast<std::size_t>(uniform(g, 50, 400));
    while (events.size() < length)
        events.push_back(randomEvent(g));

    // A few runs end with Exit, then find the ended window deaf to everything.
    if (uniform(g, 0, 7) == 0) {
        // After Exit, four clicks, a move and a 100 ms wait must each run nothing and change
        // nothing, and no tick may arrive.
        events.push_back(clickOf(ControlId::Exit));
        for (ControlId id : {ControlId::Spray, ControlId::StartDrop, ControlId::UpDown, ControlId::Calculagraph})
            events.push_back(clickOf(id));
        events.push_back({Kind::SliderBy, {}, 1});
        events.push_back({Kind::Wait, {}, 100'000'000});
    }
    return s;
}

/// A run left alone for an hour of ticks: the droplet falls and drifts at full speed
/// far past the reach of single precision's whole numbers, then a spray brings it back.
Scenario unattended()
{
    Scenario s;
    // The drift at V 0 and the zeroing's fall both push the droplet down for 150000 ticks. The
    // move to 400 finds the slider disabled by the zeroing, so it runs no Change. The second spray
    // enables the slider again and puts the droplet back at a fresh whole Top.
    s.events = {clickOf(ControlId::Spray),     {Kind::SliderTo, {}, 0},
                clickOf(ControlId::StartDrop), ticks(150'000),
                {Kind::SliderTo, {}, 400},     ticks(1000),
                clickOf(ControlId::Spray),     ticks(300)};
    return s;
}

std::optional<Failure> run(const Scenario& scenario, Coverage* coverage)
{
    // Each run starts from a fresh form and fresh records; with no coverage given, the counts go
    // to the player's own record and are dropped.
    Player player(scenario, coverage);
    return player.play(scenario.events);
}

namespace {

/// The scenario up to the event that failed, and a run of ticks up to its failing tick.
void cutAfter(Scenario& scenario, const Failure& failure)
{
    // Keeps events up to and including the failing one; if that event is a run of ticks, it is cut
    // to the failing tick, so a failure at tick 7 of a 60-tick run leaves 7.
    scenario.events.resize(std::min(scenario.events.size(), failure.eventIndex + 1));
    Event& last = scenario.events.back();
    if (last.kind == Kind::Ticks && failure.tickInEvent > 0)
        last.amount = std::min(last.amount, failure.tickInEvent);
}

} // namespace

Scenario shrink(const Scenario& scenario, const Failure& failure)
{
    Scenario best = scenario;
    cutAfter(best, failure);
    // Every candidate run spends one unit; once the 4000 are spent, every further candidate is
    // refused and the loops finish.
    int budget = 4000;
    // A candidate replaces the best when it breaks the same rule; it is cut after the
    // event where it broke, so every kept scenario fails on its last event.
    auto tryCandidate = [&](Scenario candidate) {
        if (budget-- <= 0)
            return false;
        const auto f = run(candidate);
        // Only the same rule counts, and the detail may differ, so a candidate that fails some
        // other rule is not kept.
        if (!f || f->rule != failure.rule)
            return false;
        cutAfter(candidate, *f);
        best = std::move(candidate);
        return true;
    };
    // Whole passes repeat while any candidate was kept, since a smaller scenario can open new
    // removals.
    for (bool progress = true; progress && budget > 0;) {
        progress = false;
        // Removes chunks from half the events down to single events. After a kept removal i stays
        // put, because the next events have moved into place.
        for (std::size_t chunk = std::max<std::size_t>(best.events.size() / 2, 1); chunk >= 1; chunk /= 2) {
            for (std::size_t i = 0; i + chunk <= best.events.size();) {
                Scenario candidate = best;
                candidate.events.erase(candidate.events.begin() + static_cast<std::ptrdiff_t>(i),
                                       candidate.events.begin() + static_cast<std::ptrdiff_t>(i + chunk));
                if (tryCandidate(std::move(candidate)))
                    progress = true;
                else
                    i += chunk;
            }
            if (chunk == 1)
                break;
        }
        // Halves each wait and each run of ticks that can still shrink, for example 600 ticks to
        // 300, keeping the change whenever the rule still breaks.
        for (std::size_t i = 0; i < best.events.size(); ++i) {
            const Event& e = best.events[i];
            if ((e.kind == Kind::Ticks || e.kind == Kind::Wait) && e.amount > 1) {
                Scenario candidate = best;
                candidate.events[i].amount = e.amount / 2;
                if (tryCandidate(std::move(candidate)))
                    progress = true;
            }
        }
    }
    return best;
}

// The first part describes the run as found, with a 1-based event number; the second part
// describes the shortest run that shrink kept.
std::string report(const Scenario& scenario, const Failure& failure)
{
    std::ostringstream out;
    out << "seed " << scenario.seed << (scenario.seededDraws ? " (seeded draws" : " (the program's draws")
        << ", decimal separator \"" << scenario.decimalSeparator << "\")"
        << ": rule \"" << failure.rule << "\" broken after event " << failure.eventIndex + 1 << " of "
        << scenario.events.size() << "\n  " << failure.detail << "\n";
    const Scenario small = shrink(scenario, failure);
    // Replays the shortened scenario to give its own failure detail, which may differ from the
    // original's while breaking the same rule.
    const auto again = run(small);
    out << "shortest failing sequence found (" << small.events.size() << " events):\n";
    for (std::size_t i = 0; i < small.events.size(); ++i)
        out << "  " << i + 1 << ". " << describe(small.events[i]) << "\n";
    if (again)
        out << "  which breaks \"" << again->rule << "\": " << again->detail << "\n";
    return out.str();
}

} // namespace eventseq
