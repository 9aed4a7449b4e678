#pragma once

#include "sim/window.h"

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace ui {

/// Keeps the model's timers ticking from the event loop. The model holds the
/// schedule; the pump hands it the clock's time, so that every tick due by then is
/// delivered, and keeps one timer armed to wake the thread when the next ones fall due.
class TickPump final
{
public:
    /// The model's time; by default a monotonic clock started with the pump.
    using Clock = std::function<sim::Time()>;

    /// The wake-up timer is a child of owner, named "wakeUp", so that whoever watches
    /// the owner's wake-ups can find it; onWake runs each time it fires.
    TickPump(sim::Window& model, Clock clock, QObject* owner, std::function<void()> onWake);

    TickPump(const TickPump&) = delete;
    TickPump& operator=(const TickPump&) = delete;

    /// Delivers every tick that is due by the clock now.
    void deliverDue();
    /// Arms the wake-up for the next ticks the model has due, or stops it while no
    /// timer runs.
    void arm();
    /// Stops the wake-up until the next arm().
    void stop() { m_wakeUp.stop(); }

private:
    sim::Window& m_model;
    Clock m_clock;
    QElapsedTimer m_elapsed;
    QTimer m_wakeUp;
};

} // namespace ui
