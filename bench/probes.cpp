#include "bench/probes.h"

#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <dirent.h>
#include <fstream>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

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

// Reads the kernel's counts for one thread of this process; none if it has ended.
Switches switchesOf(const std::string& tid)
{
    Switches s;
    std::ifstream status("/proc/self/task/" + tid + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "voluntary_ctxt_switches:" && status >> value)
            s.voluntary = value;
        else if (key == "nonvoluntary_ctxt_switches:" && status >> value)
            s.involuntary = value;
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return s;
}

std::string mainThreadId()
{
    return std::to_string(getpid());
}

} // namespace

Switches mainThreadSwitches()
{
    return switchesOf(mainThreadId());
}

Switches otherThreadsSwitches()
{
    Switches sum;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return sum;
    const std::string main = mainThreadId();
    while (const dirent* entry = readdir(tasks)) {
        const std::string tid = entry->d_name;
        if (tid == "." || tid == ".." || tid == main)
            continue;
        const Switches s = switchesOf(tid);
        sum.voluntary += s.voluntary;
        sum.involuntary += s.involuntary;
    }
    closedir(tasks);
    return sum;
}

CpuTime processCpuTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {microseconds(usage.ru_utime), microseconds(usage.ru_stime)};
}

EventCounter::EventCounter(QWidget* form, const QWidget* field, QObject* wakeUpTimer)
    : m_form(form)
    , m_field(field)
    , m_wakeUpTimer(wakeUpTimer)
{
    watch(form);
    wakeUpTimer->installEventFilter(this);
}

void EventCounter::watch(QWidget* widget)
{
    // An object drops its filters when either side is destroyed, so none is removed here.
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        watch(child);
}

bool EventCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watch(static_cast<QWidget*>(child));
    } else if (event->type() == QEvent::Timer && watched == m_wakeUpTimer) {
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
