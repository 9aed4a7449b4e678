#include "bench/probes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <sys/resource.h>

namespace bench {
namespace {

std::chrono::microseconds microseconds(const timeval& t)
{
    return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
}

long long pixels(const QRegion& region)
{
    long long sum = 0;
    for (const QRect& r : region)
        sum += static_cast<long long>(r.width()) * r.height();
    return sum;
}

} // namespace

CpuTime processCpuTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {microseconds(usage.ru_utime), microseconds(usage.ru_stime)};
}

EventCounter::EventCounter(const QWidget* form, const QWidget* field, const QObject* wakeUpTimer)
    : m_form(form)
    , m_field(field)
    , m_wakeUpTimer(wakeUpTimer)
{
    // One filter on the application sees every widget's events, those of widgets
    // created later included, at the cost of one call per event.
    QCoreApplication::instance()->installEventFilter(this);
}

EventCounter::~EventCounter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool EventCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Timer && watched == m_wakeUpTimer) {
        ++m_counts.wakeUps;
    } else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        if (widget == m_form) {
            ++m_counts.formPaints;
            m_counts.formPixels += pixels(static_cast<const QPaintEvent*>(event)->region());
        } else if (widget == m_field || m_field->isAncestorOf(widget)) {
            ++m_counts.fieldPaints;
            m_counts.fieldPixels += pixels(static_cast<const QPaintEvent*>(event)->region());
        } else {
            ++m_counts.controlPaints;
        }
    }
    return false;
}

} // namespace bench
