#include "bench/scenario.h"

#include <QEvent>
#include <algorithm>
#include <cmath>
#include <thread>

namespace bench {

using sim::ControlId;

namespace {

// A spray every 3.5 s comes before the mist of the last one ends (about 4 s), so
// the mist's 20 ms ticks never stop.
constexpr milliseconds kResprayEvery{3500};

long wholeIntervals(Clock::duration span, milliseconds interval)
{
    return static_cast<long>(span / interval);
}

} // namespace

Scenario::Scenario(WindowDriver& driver, Options options, std::function<void()> whenFinished)
    : m_driver(driver)
    , m_options(options)
    , m_whenFinished(std::move(whenFinished))
    , m_counter(driver.form(), driver.field(), driver.wakeUpTimer())
    // Looked up once: the filter below runs on every wake-up, and a search of the
    // window's children there would be measured as the window's own work.
    , m_wakeUp(driver.wakeUpTimer())
{
    m_respray.setTimerType(Qt::PreciseTimer);
    m_respray.setInterval(kResprayEvery);
    connect(&m_respray, &QTimer::timeout, this, &Scenario::respray);
}

void Scenario::start()
{
    m_counter.reset();
    // The switches are read from files, which takes a while: before the CPU time at
    // the start and after it at the end, so that their reading is not measured.
    m_switchesAtStart = ThreadSwitches::now();
    m_cpuAtStart = processCpuTime();
    m_start = Clock::now();

    if (m_options.load == Load::Full) {
        sprayOffBalance();
        m_liftOn = Clock::now();
        m_driver.click(ControlId::UpDown);
        m_respray.start();
    }
    if (m_options.load != Load::Idle) {
        m_stopwatchOn = Clock::now();
        m_driver.click(ControlId::Calculagraph);
        // Before each wake-up the filter notes the count; after it, the slot below
        // (connected after the window's own) sees how many ticks it brought.
        m_wakeUp->installEventFilter(this);
        connect(m_wakeUp, &QTimer::timeout, this, [this] {
            const long ticks = stopwatchTicks(m_driver.stopwatchReadingInModel()) - m_stopwatchTicksBeforeWakeUp;
            m_results.mostStopwatchTicksInOneWakeUp = std::max(m_results.mostStopwatchTicksInOneWakeUp, ticks);
        });
    }
    if (m_options.busy > milliseconds::zero())
        QTimer::singleShot(m_options.duration / 2, Qt::PreciseTimer, this, &Scenario::blockEventLoop);

    // Half a stopwatch tick past the whole duration, so that the microseconds between
    // this clock's readings and the window's cannot decide whether the last tick counts.
    const milliseconds halfTick = m_driver.interval(ControlId::StopWatch) / 2;
    QTimer::singleShot(m_options.duration + halfTick, Qt::PreciseTimer, this, &Scenario::finish);
}

bool Scenario::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Timer && watched == m_wakeUp)
        m_stopwatchTicksBeforeWakeUp = stopwatchTicks(m_driver.stopwatchReadingInModel());
    return false;
}

long Scenario::stopwatchTicks(double reading) const
{
    const double tick = std::chrono::duration<double>(m_driver.interval(ControlId::StopWatch)).count();
    return std::lround(reading / tick);
}

long Scenario::driftTicksSince(Clock::time_point start, Clock::time_point end) const
{
    return wholeIntervals(end - start, m_driver.interval(ControlId::Inching));
}

void Scenario::sprayOffBalance()
{
    m_driver.click(ControlId::Spray);
    // The spray leaves the slider at the new droplet's balancing voltage, which stops
    // the drift; stepping it down starts it again.
    m_driftOn = Clock::now();
    if (!m_driver.lowerVoltage(m_options.driftVolts))
        m_results.ok = false;
}

void Scenario::respray()
{
    // Ticks due now come before the spray resets the mist's count.
    m_driver.catchUp();
    m_results.mistTicks += m_driver.mistTicks();
    m_results.driftTicks += driftTicksSince(m_driftOn, Clock::now());
    sprayOffBalance();
}

void Scenario::blockEventLoop()
{
    // Sleeping rather than spinning keeps the block out of the CPU figure; to the
    // window it is all the same: its thread is away and its ticks fall due unserved.
    const Clock::time_point from = Clock::now();
    std::this_thread::sleep_for(m_options.busy);
    m_results.busy = Clock::now() - from;
}

void Scenario::finish()
{
    const Clock::time_point end = Clock::now();
    m_results.wall = end - m_start;
    m_results.cpu = processCpuTime() - m_cpuAtStart;
    const ThreadSwitches switchesAtEnd = ThreadSwitches::now();
    m_results.mainThread = switchesAtEnd.mainSince(m_switchesAtStart);
    m_results.otherThreads = switchesAtEnd.othersSince(m_switchesAtStart);
    m_results.events = m_counter.counts();

    if (m_options.load != Load::Idle) {
        // Stopping delivers the ticks due before it, so the display is up to date.
        m_driver.click(ControlId::Calculagraph);
        m_results.stopwatchWall = end - m_stopwatchOn;
        m_results.stopwatchReading = m_driver.stopwatchReading();
        m_results.stopwatchTicks = stopwatchTicks(*m_results.stopwatchReading);
    }
    if (m_options.load == Load::Full) {
        m_respray.stop();
        m_results.mistTicks += m_driver.mistTicks();
        m_results.driftTicks += driftTicksSince(m_driftOn, end);
        m_results.liftTicks = wholeIntervals(end - m_liftOn, m_driver.interval(ControlId::UpSet));
    }
    m_finished = true;
    m_whenFinished();
}

} // namespace bench
