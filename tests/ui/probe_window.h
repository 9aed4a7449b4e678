#pragma once

#include "sim/window.h"

#include <QString>
#include <QStringList>
#include <chrono>

/// A window model whose handlers only record what reaches them, ticks with the time
/// they fell due. At load it can enable the slider and set it, the state a spray would
/// leave, so that the slider's keys and mouse can be tried before the experiment's
/// handlers exist; a click of Calculagraph can run the stopwatch for a few ticks.
class ProbeWindow final : public sim::Window
{
public:
    QStringList log;
    int voltageAtLoad = -1;
    int ticksToRun = 0;                                  // a click of Calculagraph runs StopWatch for this many ticks
    sim::ControlId timerAtLoad = sim::ControlId::Frame1; // a timer that Load switches on, if it names one
    int assignOnClick = -1;                              // a Value that a click assigns, as Spray would

    QStringList changes() const { return log.filter(QStringLiteral("Change")); }
    qsizetype ticks() const { return log.filter(QStringLiteral("Tick")).size(); }

protected:
    void onLoad() override
    {
        if (voltageAtLoad >= 0) {
            controls().Balance.Enabled = true;
            assignBalanceValue(voltageAtLoad);
            log.clear();
        }
        if (sim::Timer* t = controls().timer(timerAtLoad))
            t->Enabled = true;
    }
    void onClick(sim::ControlId button) override
    {
        log << "Click " + QString::fromUtf8(sim::controlName(button).data());
        if (button == sim::ControlId::Calculagraph && ticksToRun > 0)
            controls().StopWatch.Enabled = true;
        if (assignOnClick >= 0)
            assignBalanceValue(assignOnClick);
    }
    void onTimer(sim::ControlId timer) override
    {
        log << "Tick " + QString::fromUtf8(sim::controlName(timer).data()) + " at "
                   + QString::number(std::chrono::duration_cast<std::chrono::milliseconds>(now()).count());
        if (--ticksToRun == 0)
            controls().StopWatch.Enabled = false;
    }
    void onBalanceChange() override { log << "Change " + QString::number(state().Balance.Value()); }
};
