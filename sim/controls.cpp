#include "sim/controls.h"

#include <algorithm>
#include <utility>

namespace sim {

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

namespace {

// A control's properties, found through its row in kControls; null when it is not a Control.
template <typename Control>
const Control* propertiesOf(const Form1State& s, ControlId id)
{
    const auto* member = std::get_if<Control Form1State::*>(&controlInfo(id).state);
    return member ? &(s.**member) : nullptr;
}

} // namespace

const CommandButton* Form1State::button(ControlId id) const
{
    return propertiesOf<CommandButton>(*this, id);
}

CommandButton* Form1State::button(ControlId id)
{
    return const_cast<CommandButton*>(std::as_const(*this).button(id));
}

const TextBox* Form1State::textBox(ControlId id) const
{
    return propertiesOf<TextBox>(*this, id);
}

const Timer* Form1State::timer(ControlId id) const
{
    return propertiesOf<Timer>(*this, id);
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

    // The grid is a 360-twip raster. The vertical lines stop 15 twips above the
    // field's bottom edge; the horizontal ones run 105 twips past its right edge,
    // where the frame cuts them.
    constexpr Twips kCell = 360;
    for (std::size_t k = 0; k < kTierCount; ++k) {
        const Twips x = kCell * static_cast<Twips>(k + 1);
        s.tier[k] = {x, 0, x, 3240};
    }
    for (std::size_t k = 0; k < kRangeCount; ++k) {
        const Twips y = kCell * static_cast<Twips>(k + 1);
        s.range[k] = {0, y, 4440, y};
    }

    s.theDrop = {2040, 1680, 75, 75, false, "0"};

    // A spray sizes and places every particle before showing it, so these are never seen.
    constexpr std::array<std::array<Twips, 2>, kFloatCount> kFloatPlaces{{
        {480, 2640},
        {120, 2640},
        {840, 2280},
        {480, 2280},
        {120, 2280},
        {480, 1920},
        {120, 1920},
        {840, 2640},
        {120, 1560},
        {480, 1200},
        {120, 1200},
        {840, 840},
        {480, 840},
        {120, 840},
        {840, 480},
        {480, 480},
        {120, 480},
    }};
    for (std::size_t i = 0; i < kFloatCount; ++i)
        s.Float[i] = {kFloatPlaces[i][0], kFloatPlaces[i][1], 135, 135, false, ""};
    return s;
}

} // namespace sim
