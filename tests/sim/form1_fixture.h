#pragma once

#include "scripted_random.h"
#include "sim/controls.h"
#include "sim/form1.h"
#include "sim/tick_scheduler.h"
#include "spray_draws.h"
#include "state_changes.h"
#include "window_test_access.h"

#include <array>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace simtest {

using namespace std::chrono_literals;

/// The largest draw the run's source can give: 1 - 2^-24.
inline const float kJustBelowOne = std::nextafter(1.0f, 0.0f);

/// The same properties of all 17 mist particles: "Float[0].Top", ..., "Float[16].Top".
std::vector<std::string> mistProperties(std::initializer_list<const char*> properties);

/// The names in changed that allowed does not hold.
std::vector<std::string> beyond(const std::vector<std::string>& changed, const std::vector<std::string>& allowed);

/// A Form1 after start-up, fed by a script of draws, on a clock the test moves.
class Bench
{
public:
    explicit Bench(std::string decimalSeparator = ".");

    const sim::Form1State& state() const { return form.state(); }

    /// Appends the draws to the script and clicks Spray. Returns whether it ran.
    bool sprayWith(const std::vector<float>& draws);
    bool spray(const Droplet& droplet, const Particle& everyParticle = {});

    bool click(sim::ControlId button) { return form.click(button); }
    bool moveSlider(int value) { return form.userChangeBalance(value); }

    /// Puts the controls straight into a state that some sequence of events reaches,
    /// then brings the timers' schedule in line, as after a handler.
    template <typename Change>
    void arrange(Change&& change)
    {
        sim::WindowTestAccess::arrange(form, std::forward<Change>(change));
    }

    /// Moves the clock on by span, delivering on the way every tick that falls due: the
    /// clock stops at each due tick, so none comes late enough to be dropped.
    void advanceBy(sim::Time span);

    /// Delivers the ticks due at the next instant at which any are due (one tick,
    /// unless several timers fall due together). Returns false if no timer runs.
    bool nextInstant();

    ScriptedRandom random;
    sim::Form1 form;
};

} // namespace simtest
