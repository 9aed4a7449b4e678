#include "sim/form1.h"

#include "sim/decimal_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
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

namespace {

// The captions name what the next click does.
constexpr const char* kRestoreCaption = "恢复平衡电压";
constexpr const char* kZeroCaption = "平衡电压置零";
constexpr const char* kLiftOnCaption = "置零";
constexpr const char* kLiftOffCaption = "加升降电压";
constexpr const char* kStopwatchRunningCaption = "停止计时";
constexpr const char* kStopwatchStoppedCaption = "开始计时";

// The slider's Value is a 16-bit integer. Only whole voltages inside its range are
// ever converted, but a conversion out of range would be undefined, so it saturates.
std::int16_t toInt16(double value)
{
    if (!(value > -32768.5))
        return std::numeric_limits<std::int16_t>::min();
    if (!(value < 32767.5))
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::nearbyint(value));
}

// A toggle button's click: the flag in its Tag is complemented, and the text just
// written is read back as the truth value that decides the branch.
bool flipToggle(std::string& tag)
{
    tag = toggleFlag(tag);
    return flagIsOn(tag);
}

} // namespace

// Bounds, products, truncations and sums are all formed in double precision: with a
// draw of at most 24 significant bits every product is exact, so a draw just below 1
// never rounds up onto the excluded upper bound.
double Form1::drawBetween(double lower, double upper)
{
    const double r = m_random.next();
    return lower + truncateTowardZero((upper - lower) * r);
}

void Form1::onSprayClick()
{
    Form1State& s = controls();

    s.theDrop.Left = storedTwips(drawBetween(s.tier[2].X1, s.tier[8].X1));
    s.theDrop.Top = storedTwips(drawBetween(s.range[2].Y1, s.range[5].Y1));
    s.theDrop.Visible = true;

    const double U = drawBetween(180, 180 + 160);
    s.WorkPre.Text = text(static_cast<float>(U));
    s.Balance.Tag = s.WorkPre.Text;
    // The Tag already holds the new voltage, so a Change run here finds the two equal
    // and stops the drift.
    assignBalanceValue(toInt16(number(s.WorkPre.Text)));

    const double S = drawBetween(6, 6 + 12);
    s.theDrop.Tag = text(static_cast<float>(S));
    s.BalancePre = s.WorkPre.Text;

    s.StartDrop.Enabled = true;
    s.UpDown.Enabled = true;
    s.Balance.Enabled = true;

    for (Shape& particle : s.Float) {
        particle.Height = storedTwips(drawBetween(40, 40 + 40));
        particle.Width = particle.Height;
        particle.Top = storedTwips(drawBetween(s.range[1].Y1, s.range[6].Y1));
        particle.Left = storedTwips(drawBetween(s.tier[1].X1, s.tier[8].X1));
        particle.Visible = true;
    }

    s.FloatSet.Tag = text(0);
    s.FloatSet.Enabled = true;
}

void Form1::onBalanceChange()
{
    Form1State& s = controls();
    s.WorkPre.Text = text(s.Balance.Value());
    // Exact comparison: both sides are whole numbers written by the program itself.
    const double balancing = number(s.Balance.Tag);
    s.Inching.Enabled = balancing != static_cast<double>(s.Balance.Value());
}

void Form1::onInchingTimer()
{
    Form1State& s = controls();
    const double top = s.theDrop.Top;
    const double V = s.Balance.Value();
    const double U = number(s.BalancePre);
    s.theDrop.Top = storedTwips(top + truncateTowardZero(U - V));
}

void Form1::onStartDropClick()
{
    Form1State& s = controls();
    if (flipToggle(s.StartDrop.Tag)) {
        s.StartDrop.Caption = kRestoreCaption;
        s.WorkPre.Tag = s.WorkPre.Text;
        s.WorkPre.Text = text(0);
        s.Balance.Enabled = false;
        s.DownSet.Enabled = true;
    } else {
        s.StartDrop.Caption = kZeroCaption;
        s.WorkPre.Text = s.WorkPre.Tag;
        s.Balance.Enabled = true;
        s.DownSet.Enabled = false;
    }
}

void Form1::onDownSetTimer()
{
    Form1State& s = controls();
    const std::string step = s.theDrop.Tag;
    const double top = s.theDrop.Top;
    s.theDrop.Top = storedTwips(top + number(step));
}

void Form1::onUpDownClick()
{
    Form1State& s = controls();
    if (flipToggle(s.UpDown.Tag)) {
        s.UpDown.Caption = kLiftOnCaption;
        s.UpSet.Enabled = true;
    } else {
        s.UpDown.Caption = kLiftOffCaption;
        s.UpSet.Enabled = false;
    }
}

void Form1::onUpSetTimer()
{
    Form1State& s = controls();
    s.theDrop.Top = storedTwips(static_cast<double>(s.theDrop.Top) - 5);
}

void Form1::onFloatSetTimer()
{
    Form1State& s = controls();
    // Strictly greater: the tick that reads 200 still makes a visible move, and the
    // one after it ends the burst, hides the mist and then moves it once more unseen.
    if (number(s.FloatSet.Tag) > 200) {
        s.FloatSet.Enabled = false;
        for (Shape& particle : s.Float)
            particle.Visible = false;
    }
    for (Shape& particle : s.Float) {
        const double top = particle.Top;
        // Larger drops sink, the rest rise; a particle of exactly 60 rises.
        particle.Top = storedTwips(static_cast<double>(particle.Width) > 60 ? top + 10 : top - 10);
    }
    s.FloatSet.Tag = text(number(s.FloatSet.Tag) + 1);
}

void Form1::onCalculagraphClick()
{
    Form1State& s = controls();
    if (flipToggle(s.Calculagraph.Tag)) {
        s.TimeView.Text = text(0);
        s.StopWatch.Enabled = true;
        s.Calculagraph.Caption = kStopwatchRunningCaption;
    } else {
        s.StopWatch.Enabled = false;
        s.Calculagraph.Caption = kStopwatchStoppedCaption;
    }
}

void Form1::onStopWatchTimer()
{
    // Each tick starts again from the shown text, an exact multiple of 0.05, and the
    // written sum is rounded to 15 digits, so no error ever builds up.
    Form1State& s = controls();
    s.TimeView.Text = text(number(s.TimeView.Text) + 0.05);
}

} // namespace sim
