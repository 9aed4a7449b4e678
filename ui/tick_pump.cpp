#include "ui/tick_pump.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace ui {

TickPump::TickPump(sim::Window& model, Clock clock, QObject* owner, std::function<void()> onWake)
    : m_model(model)
    , m_clock(std::move(clock))
    , m_wakeUp(owner)
{
    m_elapsed.start();
    if (!m_clock)
        m_clock = [this] { return sim::Time(m_elapsed.nsecsElapsed()); };

    // Precise: the coarse kind may slip by a quarter of a period, which a 20 ms lift
    // would show as a stutter.
    m_wakeUp.setObjectName(QStringLiteral("wakeUp"));
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.setSingleShot(true);
    QObject::connect(&m_wakeUp, &QTimer::timeout, owner, std::move(onWake));
}

void TickPump::deliverDue()
{
    m_model.advanceTo(m_clock());
}

void TickPump::arm()
{
    // Every wake-up of the thread costs far more than the ticks it delivers, and
    // timers of one interval but another phase (the lift and the mist) would each wake
    // it on their own. Ticks that fall due within kMergeWithin of the first are
    // therefore delivered together, the earlier ones late by less than a frame of a
    // 60 Hz screen; the stopwatch, counting ticks, loses nothing by it.
    constexpr sim::Time kMergeWithin = std::chrono::milliseconds(10);
    const auto due = m_model.nextWakeUp(kMergeWithin);
    if (!due) {
        m_wakeUp.stop(); // no timer runs, so an idle window costs nothing
        return;
    }
    // Rounded up: waking a little early would only find nothing due and sleep again.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - m_clock());
    m_wakeUp.start(std::max<std::chrono::milliseconds::rep>(0, wait.count()));
}

} // namespace ui
