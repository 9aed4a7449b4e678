#pragma once

#include "sim/controls.h"

#include <chrono>

class QTimer;
class QWidget;

namespace sim {
class Window;
}

namespace ui {
class Form1Window;
}

namespace bench {

/// Works the window as a user would, through its widgets, and reads what they show.
/// The model is only looked at, for what no widget shows (the mist's tick count).
class WindowDriver
{
public:
    WindowDriver(ui::Form1Window& window, const sim::Window& model);

    /// A click of a push button, as a mouse or Space would give it.
    void click(sim::ControlId button);

    /// Steps the slider down by `volts` with Page Down and Down, as the keyboard
    /// would. False if the working voltage did not end where it should.
    bool lowerVoltage(int volts);

    /// The seconds the stopwatch's display shows, read in the locale's notation.
    double stopwatchReading() const;

    /// The seconds the model holds for that display: what it shows once the window
    /// has caught up, and cheap enough to read at every wake-up, where reading the
    /// widget would be measured as the window's own work.
    double stopwatchReadingInModel() const;

    /// Mist ticks since the last spray.
    int mistTicks() const;

    /// A timer's period, as the window stores it.
    std::chrono::milliseconds interval(sim::ControlId timer) const;

    /// Delivers the ticks that are due now, as the window's own timer would.
    void catchUp();

    QWidget* form() const;
    QWidget* field() const;
    QTimer* wakeUpTimer() const;

private:
    int workingVoltage() const;
    void pressKey(int key);

    ui::Form1Window& m_window;
    const sim::Window& m_model;
};

} // namespace bench
