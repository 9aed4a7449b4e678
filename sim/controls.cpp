#include "sim/controls.h"

#include <algorithm>
#include <utility>

namespace sim {

std::string_view controlName(ControlId id)
{
    static constexpr std::array<std::string_view, kControlCount> kNames{
        "Inching", "UpDown",    "Balance",  "Calculagraph", "DownSet",   "FloatSet", "UpSet",  "WorkPre", "Spray",
        "Exit",    "StartDrop", "TimeView", "Frame1",       "StopWatch", "Label2",   "Image2", "Image1",
    };
    return kNames.at(static_cast<std::size_t>(id));
}

ScrollBar::ScrollBar(std::int16_t min, std::int16_t max, std::int16_t smallChange, std::int16_t largeChange,
                     std::int16_t value)
    : Min(min)
    , Max(max)
    , SmallChange(smallChange)
    , LargeChange(largeChange)
    , m_value(clamp(value))
{}

std::int16_t ScrollBar::clamp(int v) const
{
    return static_cast<std::int16_t>(std::clamp<int>(v, std::min(Min, Max), std::max(Min, Max)));
}

const CommandButton* Form1State::button(ControlId id) const
{
    switch (id) {
    case ControlId::UpDown: return &UpDown;
    case ControlId::Calculagraph: return &Calculagraph;
    case ControlId::Spray: return &Spray;
    case ControlId::Exit: return &Exit;
    case ControlId::StartDrop: return &StartDrop;
    default: return nullptr;
    }
}

CommandButton* Form1State::button(ControlId id)
{
    return const_cast<CommandButton*>(std::as_const(*this).button(id));
}

const TextBox* Form1State::textBox(ControlId id) const
{
    switch (id) {
    case ControlId::WorkPre: return &WorkPre;
    case ControlId::TimeView: return &TimeView;
    default: return nullptr;
    }
}

const Timer* Form1State::timer(ControlId id) const
{
    switch (id) {
    case ControlId::Inching: return &Inching;
    case ControlId::DownSet: return &DownSet;
    case ControlId::FloatSet: return &FloatSet;
    case ControlId::UpSet: return &UpSet;
    case ControlId::StopWatch: return &StopWatch;
    default: return nullptr;
    }
}

Timer* Form1State::timer(ControlId id)
{
    return const_cast<Timer*>(std::as_const(*this).timer(id));
}

Form1State storedState()
{
    Form1State s;
    s.Caption = "Vantorel实验";
    s.Inching = {false, 50, ""};
    s.UpDown = {"加升降电压", false, "0"};
    s.Balance = ScrollBar(400, 0, 1, 10, 400);
    s.Balance.Enabled = false;
    s.Balance.Tag = "400";
    s.Calculagraph = {"开始计时", true, "0"};
    s.DownSet = {false, 50, ""};
    s.FloatSet = {false, 20, ""};
    s.UpSet = {false, 20, ""};
    s.WorkPre = {"0", "0", false};
    s.Spray = {"喷油滴", true, ""};
    s.Exit = {"退出", true, ""};
    s.StartDrop = {"置零", false, "0"};
    s.TimeView = {"0", "", false};
    s.StopWatch = {false, 50, ""};
    s.Label2 = {"秒"};
    return s;
}

} // namespace sim
