/*
 * Measures the process for the benchmark: CPU time through getrusage, context switches per thread
 * from /proc/self/task/<tid>/status, and paint and tick events through Qt event filters.
 * ThreadSwitches::now takes a snapshot of every thread's counts keyed by thread id, and mainSince
 * and othersSince subtract an earlier snapshot from a later one. EventCounter puts its filter on
 * the form, on each widget inside it, on widgets added later, and on the wake-up timer, and only
 * counts.
 */
#include "bench/probes.h"

#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <cstdlib>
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

// Sums the areas of the region's rectangles, which QRegion keeps from overlapping: a 10×20
// rectangle and a 5×5 one give 225. The product is widened first so that one large rectangle
// cannot overflow int.
long long pixels(const QRegion& region)
{
    long long sum = 0;
    for (const QRect& r : region)
        sum += static_cast<long long>(r.width()) * r.height();
    return sum;
}

// Reads the kernel's counts for one thread of this process; none if it has ended.
Switches switchesOf(long tid)
{
    Switches s;
    std::ifstream status("/proc/self/task/" + std::to_string(tid) + "/status");
    std::string key;
    long value = 0;
    // Each line starts with its key. A matching key has its number read, and the rest of the line
    // is skipped either way. If the file cannot be opened, for example because the thread has
    // ended, the loop never runs and both counts stay 0.
    while (status >> key) {
        if (key == "voluntary_ctxt_switches:" && status >> value)
            s.voluntary = value;
        else if (key == "nonvoluntary_ctxt_switches:" && status >> value)
            s.involuntary = value;
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return s;
}

} // namespace

ThreadSwitches ThreadSwitches::now()
{
    ThreadSwitches all;
    // If the directory cannot be opened, the snapshot is empty, and both since methods then give
    // zero.
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return all;
    while (const dirent* entry = readdir(tasks)) {
        char* end = nullptr;
        const long tid = std::strtol(entry->d_name, &end, 10);
        // Only all-digit names are thread ids. For "." and "..", strtol reads no digits, so end
        // stays at the name's start.
        if (end != entry->d_name && *end == '\0')
            all.m_byThread[tid] = switchesOf(tid);
    }
    closedir(tasks);
    return all;
}

Switches ThreadSwitches::mainSince(const ThreadSwitches& earlier) const
{
    // The main thread's id equals the process id. If it is missing from either snapshot, the
    // result is zero rather than a partial difference.
    const long main = getpid();
    const auto now = m_byThread.find(main);
    const auto then = earlier.m_byThread.find(main);
    if (now == m_byThread.end() || then == earlier.m_byThread.end())
        return {};
    return now->second - then->second;
}

Switches ThreadSwitches::othersSince(const ThreadSwitches& earlier) const
{
    const long main = getpid();
    Switches sum;
    for (const auto& [tid, switches] : m_byThread) {
        if (tid == main)
            continue;
        const auto then = earlier.m_byThread.find(tid);
        const Switches since = then == earlier.m_byThread.end() ? switches : switches - then->second;
        sum.voluntary += since.voluntary;
        sum.involuntary += since.involuntary;
    }
    return sum;
}

CpuTime processCpuTime()
{
    rusage usage{};
    // RUSAGE_SELF sums all of the process's threads, not just the caller's.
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
    // Following ChildAdded keeps widgets created after construction counted as well.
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
    // Returning false lets every event reach its target unchanged.
    return false;
}

} // namespace bench
