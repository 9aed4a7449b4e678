#pragma once

#include <QObject>
#include <chrono>
#include <map>

class QWidget;

namespace bench {

/// CPU time the whole process has used so far, every thread included.
struct CpuTime
{
    std::chrono::microseconds user{};
    std::chrono::microseconds system{};

    std::chrono::microseconds total() const { return user + system; }
    CpuTime operator-(const CpuTime& earlier) const { return {user - earlier.user, system - earlier.system}; }
};

CpuTime processCpuTime();

/// How often threads have given up the processor so far: voluntarily, to sleep until
/// something wakes them, or because the scheduler took it.
struct Switches
{
    long voluntary = 0;
    long involuntary = 0;

    long total() const { return voluntary + involuntary; }
    Switches operator-(const Switches& earlier) const
    {
        return {voluntary - earlier.voluntary, involuntary - earlier.involuntary};
    }
};

/// The switches of every thread of the process at one moment.
class ThreadSwitches
{
public:
    static ThreadSwitches now();

    /// The thread that runs the event loop, the one whose id is the process's.
    Switches mainSince(const ThreadSwitches& earlier) const;
    /// Every other thread still alive (Qt's X event reader, say): one that started
    /// since counts from nothing; one that ended in between is left out.
    Switches othersSince(const ThreadSwitches& earlier) const;

private:
    std::map<long, Switches> m_byThread;
};

/// Counts the paint events of the window itself, of the field of view (with anything
/// that may one day live inside it) and of the other controls, and how often the
/// window's tick timer wakes it.
///
/// It watches only those objects, each with a filter of its own: a filter on the
/// application would be called for every event of every object, and that cost, paid
/// on each of the many wake-ups a second, would be measured as the window's.
class EventCounter final : public QObject
{
public:
    struct Counts
    {
        long formPaints = 0;
        long fieldPaints = 0;
        long controlPaints = 0;
        // Pixels the paint events asked for: a small repaint is cheap, a whole one is not.
        long long formPixels = 0;
        long long fieldPixels = 0;
        long wakeUps = 0;
    };

    EventCounter(QWidget* form, const QWidget* field, QObject* wakeUpTimer);

    const Counts& counts() const { return m_counts; }
    void reset() { m_counts = {}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Watches a widget and every widget inside it, those added later included.
    void watch(QWidget* widget);

    const QWidget* m_form;
    const QWidget* m_field;
    const QObject* m_wakeUpTimer;
    Counts m_counts;
};

} // namespace bench
