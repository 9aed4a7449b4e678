#pragma once

#include "sim/controls.h"
#include "sim/tick_scheduler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

/// Form1's state and the rules by which events reach its handlers.
///
/// Everything runs on one thread, one handler at a time and each to its end; the only
/// nesting is the Change handler of Balance, which runs inside any handler that
/// assigns Balance a different Value. The handlers themselves are the virtual on*
/// members, which Form1 fills in.
class Window
{
public:
    explicit Window(std::string decimalSeparator = ".");
    virtual ~Window() = default;

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Start-up: runs the Load handler once the controls stand in their stored state.
    void load();

    /// A click of a command button by mouse, Space or Enter. A disabled button takes
    /// none. Returns whether the Click handler ran.
    bool click(ControlId button);

    /// The user moved the slider to value (already stepped by the widget; clamped to
    /// the ends here). Runs the Change handler once if Value changed and the slider is
    /// enabled. Returns whether it ran.
    bool userChangeBalance(int value);

    /// Delivers every timer tick due up to now, one at a time in time order, each
    /// handler seeing the time its tick fell due; then the window's time is now.
    void advanceTo(Time now);

    /// When the next tick falls due, if any timer runs.
    std::optional<Time> nextTickDue() const;

    /// When to wake up to deliver the next tick: as it falls due, or later by up to
    /// mergeWithin so as to deliver the ticks of other timers due by then with it.
    /// Ticks so delivered come late, never early, and each still sees its own due time.
    std::optional<Time> nextWakeUp(Time mergeWithin) const;

    Time now() const { return m_now; }
    bool ended() const { return m_ended; }
    const Form1State& state() const { return m_state; }
    const std::string& decimalSeparator() const { return m_separator; }

protected:
    Form1State& controls() { return m_state; }

    /// Assigning Balance's Value: a different value runs the Change handler at once,
    /// before this returns, whether the slider is enabled or not.
    void assignBalanceValue(int value);

    /// Ends the program: no handler runs after the current one.
    void endProgram() { m_ended = true; }

    /// Decimal text in the user's locale, both ways.
    std::string text(double value) const;
    double number(std::string_view text) const;

    // Handler slots. Each runs to its end; none may call another.
    virtual void onLoad() {}
    virtual void onClick(ControlId /*button*/) {}
    virtual void onBalanceChange() {}
    virtual void onTimer(ControlId /*timer*/) {}

private:
    // Defined by the tests alone, which reach in through it to arrange the controls in a
    // state that would take many events to reach; the program has no such way in.
    friend struct WindowTestAccess;

    /// Handlers switch timers by writing Enabled; after each one, the schedule is
    /// brought in line, so a timer switched on ticks one interval from now and one
    /// switched off ticks no more.
    void followTimers();

    Form1State m_state = storedState();
    std::string m_separator;
    TickScheduler m_schedule{kTimers.size()};
    Time m_now{};
    bool m_ended = false;
};

} // namespace sim
