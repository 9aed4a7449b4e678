#pragma once

#include <QObject>
#include <chrono>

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

/// Counts, across the whole application, the paint events of the window itself, of
/// the field of view (with anything that may one day live inside it) and of the other
/// controls, and how often the window's tick timer wakes it.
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

    EventCounter(const QWidget* form, const QWidget* field, const QObject* wakeUpTimer);
    ~EventCounter() override;

    const Counts& counts() const { return m_counts; }
    void reset() { m_counts = {}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget* m_form;
    const QWidget* m_field;
    const QObject* m_wakeUpTimer;
    Counts m_counts;
};

} // namespace bench
