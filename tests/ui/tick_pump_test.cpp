#include "probe_window.h"
#include "scripted_random.h"
#include "sim/form1.h"
#include "ui/tick_pump.h"

#include <QObject>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>

using namespace std::chrono_literals;
using sim::ControlId;

/// The tick pump on a clock the test moves: which ticks it delivers, and when it
/// arms its wake-up for the next.
class TestTickPump : public QObject
{
    Q_OBJECT

    sim::Time m_now{};
    QObject m_owner;
    std::unique_ptr<ui::TickPump> m_pump;
    QTimer* m_wakeUp = nullptr;

    // Load as the window does it, at start on the test's clock, then arm the wake-up.
    void startWith(sim::Window& model, sim::Time start)
    {
        m_now = start;
        m_pump = std::make_unique<ui::TickPump>(
            model, [this] { return m_now; }, &m_owner, [] {});
        model.load();
        m_pump->arm();
        m_wakeUp = m_owner.findChild<QTimer*>(QStringLiteral("wakeUp"), Qt::FindDirectChildrenOnly);
        QVERIFY(m_wakeUp);
    }

    // One event as the window delivers it: the ticks due before it first, and the
    // wake-up armed afterwards for what is due next.
    template <typename Event>
    void deliver(Event&& event)
    {
        m_pump->deliverDue();
        event();
        m_pump->arm();
    }
    void deliverDueTicks()
    {
        deliver([] {});
    }

private slots:
    void cleanup()
    {
        m_pump.reset();
        m_wakeUp = nullptr;
    }

    // The mist and the lift tick every 20 ms but in phases 8 ms apart: the pump
    // wakes once for both, at the later one, not twice a period.
    void wakeUpGathersTimersOfAnotherPhase()
    {
        simtest::ScriptedRandom random;
        sim::Form1 form(random);
        startWith(form, 1s);
        deliver([&form] { form.click(ControlId::Spray); }); // the mist: 1020, 1040, ...
        m_now = 1008ms;
        deliver([&form] { form.click(ControlId::UpDown); }); // the lift: 1028, 1048, ...
        const float sprayedAt = form.state().theDrop.Top;
        QCOMPARE(m_wakeUp->interval(), 20); // at 1028, for the mist's 1020 and the lift's 1028

        m_now = 1028ms;
        deliverDueTicks();
        QCOMPARE(form.state().FloatSet.Tag, std::string("1"));
        QCOMPARE(form.state().theDrop.Top, sprayedAt - 5);
        QCOMPARE(m_wakeUp->interval(), 20); // at 1048, for 1040 and 1048
    }

    // The pump wakes for the next due tick and delivers all ticks due by its clock,
    // in order; while no timer runs it arms nothing.
    void ticksFollowTheClock()
    {
        ProbeWindow probe;
        probe.ticksToRun = 3;
        startWith(probe, 1s);
        QVERIFY(!m_wakeUp->isActive());

        deliver([&probe] { probe.click(ControlId::Calculagraph); });
        QVERIFY(m_wakeUp->isActive());
        QCOMPARE(m_wakeUp->interval(), 50);

        m_now = 1120ms;
        deliverDueTicks();
        QCOMPARE(probe.log, (QStringList{"Click Calculagraph", "Tick StopWatch at 1050", "Tick StopWatch at 1100"}));
        QCOMPARE(m_wakeUp->interval(), 30); // the next tick is due at 1150

        m_now = 2s;
        deliverDueTicks();
        QCOMPARE(probe.log.size(), 4);
        QVERIFY(!m_wakeUp->isActive());
    }
};

QTEST_GUILESS_MAIN(TestTickPump)
#include "tick_pump_test.moc"
