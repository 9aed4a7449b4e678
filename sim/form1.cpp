#include "sim/form1.h"

#include <utility>

namespace sim {

Form1::Form1(RandomSource& random, std::string decimalSeparator)
    : Window(std::move(decimalSeparator))
    , m_random(random)
{}

void Form1::onLoad()
{
    // Both are the values the controls already hold, so nothing shows a change and,
    // the slider's value being the same, no Change handler runs.
    assignBalanceValue(400);
    controls().WorkPre.Text = text(0);
}

void Form1::onClick(ControlId button)
{
    switch (button) {
    case ControlId::Exit: onExitClick(); break;
    case ControlId::Spray: onSprayClick(); break;
    case ControlId::StartDrop: onStartDropClick(); break;
    case ControlId::UpDown: onUpDownClick(); break;
    case ControlId::Calculagraph: onCalculagraphClick(); break;
    default: break;
    }
}

void Form1::onTimer(ControlId timer)
{
    switch (timer) {
    case ControlId::Inching: onInchingTimer(); break;
    case ControlId::DownSet: onDownSetTimer(); break;
    case ControlId::UpSet: onUpSetTimer(); break;
    case ControlId::FloatSet: onFloatSetTimer(); break;
    case ControlId::StopWatch: onStopWatchTimer(); break;
    default: break;
    }
}

void Form1::onExitClick()
{
    endProgram();
}

// The experiment's own handlers come with the experiment; until then their events
// reach them and change nothing.
void Form1::onSprayClick() {}
void Form1::onBalanceChange() {}
void Form1::onStartDropClick() {}
void Form1::onUpDownClick() {}
void Form1::onCalculagraphClick() {}
void Form1::onInchingTimer() {}
void Form1::onDownSetTimer() {}
void Form1::onUpSetTimer() {}
void Form1::onFloatSetTimer() {}
void Form1::onStopWatchTimer() {}

} // namespace sim
