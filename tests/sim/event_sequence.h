#pragma once

#include "sim/controls.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Generated runs of the experiment window: random sequences of what a person and the
/// clock can do, played on a fresh sim::Form1 with the window's rules checked after
/// every event and every tick. A run is fixed by its seed, so any failure replays.
namespace eventseq {

/// One thing a person or the clock does to the window.
struct Event
{
    enum class Kind : std::uint8_t {
        Click,         // a click of `button`, enabled or not
        SliderBy,      // an arrow (±1), or a track click or Page key (±10), from where the slider stands
        SliderTo,      // a thumb drag released at `amount`, which may lie past either end
        SliderToTag,   // a drag released at the voltage in the slider's Tag
        SliderToNextU, // a drag released at the voltage the next spray will draw
        Wait,          // the clock moves on `amount` nanoseconds, delivering each tick due on the way
        WaitJustShort, // the clock moves to one nanosecond before the next tick
        Ticks,         // the clock moves from tick to tick, `amount` times
    };

    Kind kind{};
    sim::ControlId button = sim::ControlId::Spray;
    std::int64_t amount = 0;
};

std::string describe(const Event& event);

/// A reproducible run. The draws come from the program's own fixed sequence or, with
/// `seededDraws`, from a generator seeded with `seed` that also hits both ends of [0, 1).
/// The decimal separator is the locale's: a point, or a comma.
struct Scenario
{
    std::uint64_t seed = 0;
    bool seededDraws = false;
    std::string decimalSeparator = ".";
    std::vector<Event> events;
};

/// Hundreds of events of every kind; some runs open with one motion held alone for
/// hundreds of ticks, some end with Exit and go on poking the ended window.
Scenario generate(std::uint64_t seed);

/// The window left alone for over two hours of ticks with the fall and the fastest
/// sinking drift running, so that the droplet's Top passes 2^24 twips, then reversed
/// and sprayed anew.
Scenario unattended();

struct Failure
{
    std::size_t eventIndex = 0;   // the event after which a rule was found broken
    std::int64_t tickInEvent = 0; // in a run of ticks, the tick after which it was (from 1)
    std::string rule;             // which rule
    std::string detail;
};

/// Situations runs went through, to show that the generator reaches them; a run adds
/// its own to what the counts already hold.
struct Coverage
{
    std::size_t sprays = 0;
    std::size_t spraysOntoTheSameVoltage = 0; // no Change ran
    std::size_t spraysWhileDrifting = 0;
    std::size_t spraysWhileZeroed = 0;
    std::size_t slidesWhileZeroed = 0; // possible only after a spray while zeroed
    std::size_t burstsEnded = 0;
    std::size_t ticksWithEveryMotion = 0; // drift, fall and lift in one batch
    std::size_t ticks = 0;
    std::size_t clicksOfDisabledButtons = 0;
    std::size_t movesOfTheDisabledSlider = 0;
    std::size_t dropsBeyondSinglePrecision = 0; // Top passed 2^24 in magnitude
    std::size_t exits = 0;
};

/// Plays the scenario on a fresh model and checks every rule after each event and each
/// tick; the first broken rule ends the run.
std::optional<Failure> run(const Scenario& scenario, Coverage* coverage = nullptr);

/// A smaller scenario that still breaks the same rule: the shortest failing prefix,
/// then events dropped and runs of ticks shortened while the failure stays.
Scenario shrink(const Scenario& scenario, const Failure& failure);

/// The seed, the shrunk sequence of events and what broke, for a test's message.
std::string report(const Scenario& scenario, const Failure& failure);

} // namespace eventseq
