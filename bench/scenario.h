#pragma once

#include "bench/probes.h"
#include "bench/window_driver.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace bench {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// What runs on the window while it is measured.
enum class Load {
    Idle,      // nothing: the window as it opens
    Stopwatch, // the stopwatch alone
    Full,      // spray, drift, lift and stopwatch, with a new spray before each mist ends
};

struct Options
{
    Load load = Load::Idle;
    milliseconds duration{30'000};
    int driftVolts = 12;  // how far below the balancing voltage the slider is put
    milliseconds busy{0}; // how long the event loop is blocked once, half way through
};

struct Results
{
    std::chrono::duration<double> wall{};
    CpuTime cpu;
    Switches mainThread;   // the event loop's thread
    Switches otherThreads; // the rest, Qt's own threads
    EventCounter::Counts events;

    // Ticks by timer: the stopwatch's and the mist's are counted by the model and
    // read from it; the lift's and the drift's follow from how long they ran, since
    // every timer ticks on a fixed grid from its switch-on.
    long stopwatchTicks = 0;
    long mistTicks = 0;
    long liftTicks = 0;
    long driftTicks = 0;
    long ticks() const { return stopwatchTicks + mistTicks + liftTicks + driftTicks; }

    // The stopwatch against the wall clock, when it ran.
    std::optional<double> stopwatchReading;
    std::chrono::duration<double> stopwatchWall{};
    long mostStopwatchTicksInOneWakeUp = 0;

    std::chrono::duration<double> busy{};
    bool ok = true; // every step did what it should
};

/// One measured run: puts the load on the window at the start, keeps it there, and
/// calls back once the duration is over.
class Scenario final : public QObject
{
public:
    Scenario(WindowDriver& driver, Options options, std::function<void()> whenFinished);

    /// Begins at once; call with the window shown and settled, then run the event loop.
    void start();

    bool isFinished() const { return m_finished; }
    const Results& results() const { return m_results; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sprayOffBalance();
    void respray();
    void blockEventLoop();
    void finish();
    long stopwatchTicks(double reading) const;
    long driftTicksSince(Clock::time_point start, Clock::time_point end) const;

    WindowDriver& m_driver;
    Options m_options;
    std::function<void()> m_whenFinished;
    bool m_finished = false;
    EventCounter m_counter;
    QTimer* m_wakeUp;
    QTimer m_respray;
    Results m_results;

    Clock::time_point m_start;
    CpuTime m_cpuAtStart;
    ThreadSwitches m_switchesAtStart;
    Clock::time_point m_liftOn;
    Clock::time_point m_driftOn;
    Clock::time_point m_stopwatchOn;
    long m_stopwatchTicksBeforeWakeUp = 0;
};

} // namespace bench
