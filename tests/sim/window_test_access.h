#pragma once

#include "sim/window.h"

namespace sim {

/// The tests' way into a Window, which the program itself has none of.
struct WindowTestAccess
{
    /// Puts the controls straight into a state that some sequence of events reaches,
    /// then brings the timers' schedule in line, as after a handler.
    template <typename Change>
    static void arrange(Window& window, Change&& change)
    {
        change(window.m_state);
        window.followTimers();
    }
};

} // namespace sim
