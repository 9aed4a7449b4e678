/*
 * Turns outside events (load, clicks, slider moves and the passing of time) into calls to the
 * handlers, one at a time. After each handler, followTimers makes the scheduler match the timers'
 * Enabled flags. advanceTo takes due ticks from the scheduler in order and sets the window's time
 * to each tick's due time before its handler runs. text and number convert decimals through the
 * stored separator.
 */
#include "sim/window.h"

#include "sim/decimal_text.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace sim {

Window::Window(std::string decimalSeparator)
    : m_separator(std::move(decimalSeparator))
{}

void Window::load()
{
    onLoad();
    followTimers();
}

bool Window::click(ControlId button)
{
    const CommandButton* b = m_state.button(button);
    if (m_ended || !b || !b->Enabled)
        return false;
    onClick(button);
    followTimers();
    return true;
}

bool Window::userChangeBalance(int value)
{
    ScrollBar& slider = m_state.Balance;
    if (m_ended || !slider.Enabled)
        return false;
    const std::int16_t v = slider.clamp(value);
    // A value that clamps to the current one changes nothing and runs no handler.
    if (v == slider.m_value)
        return false;
    slider.m_value = v;
    onBalanceChange();
    followTimers();
    return true;
}

void Window::assignBalanceValue(int value)
{
    ScrollBar& slider = m_state.Balance;
    const std::int16_t v = slider.clamp(value);
    // No followTimers here: the handler that assigned the value is followed by one anyway.
    if (v == slider.m_value)
        return;
    slider.m_value = v;
    onBalanceChange();
}

void Window::advanceTo(Time now)
{
    // An earlier time is raised to the current one, so the window's time never goes back.
    now = std::max(now, m_now);
    while (!m_ended) {
        const auto due = m_schedule.takeDue(now);
        if (!due)
            break;
        // A timer switched on by this handler is anchored at the tick's due time, not at the later
        // now.
        m_now = due->at;
        onTimer(kTimers[due->timer]);
        followTimers();
    }
    // Also reached after endProgram, so time still moves on.
    m_now = now;
}

std::optional<Time> Window::nextTickDue() const
{
    if (m_ended)
        return std::nullopt;
    return m_schedule.nextDue();
}

std::optional<Time> Window::nextWakeUp(Time mergeWithin) const
{
    const auto first = nextTickDue();
    if (!first)
        return std::nullopt;
    // With the first tick at 100 ms and mergeWithin 20 ms, this wakes at the latest running tick
    // due by 120 ms.
    return m_schedule.latestDueBy(*first + mergeWithin);
}

std::string Window::text(double value) const
{
    return formatDecimal(value, m_separator);
}

double Window::number(std::string_view text) const
{
    return parseDecimal(text, m_separator);
}

void Window::followTimers()
{
    for (std::size_t i = 0; i < kTimers.size(); ++i) {
        const Timer& t = *m_state.timer(kTimers[i]);
        // Once the program has ended, every timer is switched off.
        if (t.Enabled && !m_ended)
            m_schedule.switchOn(i, m_now, std::chrono::milliseconds(t.Interval));
        else
            m_schedule.switchOff(i);
    }
}

} // namespace sim
