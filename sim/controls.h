#pragma once

#include "sim/twips.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sim {

/// The window's own controls, in their stored order. The order matters to the screen
/// (lightweight controls earlier in it are drawn above later ones), so keep it.
enum class ControlId : std::uint8_t {
    Inching,
    UpDown,
    Balance,
    Calculagraph,
    DownSet,
    FloatSet,
    UpSet,
    WorkPre,
    Spray,
    Exit,
    StartDrop,
    TimeView,
    Frame1,
    StopWatch,
    Label2,
    Image2,
    Image1,
};

inline constexpr std::size_t kControlCount = 17;

/// The control's name as the program calls it, e.g. "StartDrop".
std::string_view controlName(ControlId id);

// The kinds of control, with just the properties that handlers read or write. What
// only the screen needs (places, fonts, colours, tab order) lives with the widgets.

struct CommandButton
{
    std::string Caption;
    bool Enabled = true;
    std::string Tag;

    friend bool operator==(const CommandButton&, const CommandButton&) = default;
};

struct TextBox
{
    std::string Text;
    std::string Tag;
    bool Enabled = true;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

/// A vertical scroll bar. Min is its top end and Max its bottom end, whichever is
/// larger. Value is read-only here because assigning it may run the Change handler;
/// handlers assign it through the window.
class ScrollBar
{
public:
    ScrollBar() = default;
    ScrollBar(std::int16_t min, std::int16_t max, std::int16_t smallChange, std::int16_t largeChange,
              std::int16_t value);

    std::int16_t Min = 0;
    std::int16_t Max = 0;
    std::int16_t SmallChange = 1;
    std::int16_t LargeChange = 1;
    bool Enabled = true;
    std::string Tag;

    std::int16_t Value() const { return m_value; }

    /// v moved inside the range between the two ends.
    std::int16_t clamp(int v) const;

    friend bool operator==(const ScrollBar&, const ScrollBar&) = default;

private:
    friend class Window;
    std::int16_t m_value = 0;
};

struct Timer
{
    bool Enabled = false;
    std::int32_t Interval = 0; // whole milliseconds; 0 never ticks
    std::string Tag;

    friend bool operator==(const Timer&, const Timer&) = default;
};

struct Label
{
    std::string Caption;

    friend bool operator==(const Label&, const Label&) = default;
};

/// A filled circle inside Frame1, drawn as the largest circle that fits its rectangle.
/// Places are kept to the twip, unsnapped and unbounded: a shape moved out of its
/// container is simply not seen.
struct Shape
{
    Twips Left = 0;
    Twips Top = 0;
    Twips Width = 0;
    Twips Height = 0;
    bool Visible = true;
    std::string Tag;

    friend bool operator==(const Shape&, const Shape&) = default;
};

/// A straight line inside Frame1, one pixel wide.
struct Line
{
    Twips X1 = 0;
    Twips Y1 = 0;
    Twips X2 = 0;
    Twips Y2 = 0;

    friend bool operator==(const Line&, const Line&) = default;
};

/// Like controls under one name, indexed from 0.
template <typename Control, std::size_t Count>
using ControlArray = std::array<Control, Count>;

inline constexpr std::size_t kTierCount = 11;  // vertical grid lines
inline constexpr std::size_t kRangeCount = 8;  // horizontal grid lines
inline constexpr std::size_t kFloatCount = 17; // mist particles

/// Everything a run knows: the properties of Form1's controls and the one form-level
/// value, BalancePre. The members are named as the program names its controls.
struct Form1State
{
    std::string Caption; // the window's title

    Timer Inching;
    CommandButton UpDown;
    ScrollBar Balance;
    CommandButton Calculagraph;
    Timer DownSet;
    Timer FloatSet;
    Timer UpSet;
    TextBox WorkPre;
    CommandButton Spray;
    CommandButton Exit;
    CommandButton StartDrop;
    TextBox TimeView;
    Timer StopWatch;
    Label Label2;

    // Frame1's contents, in its own twips: the grid, the droplet and the mist.
    ControlArray<Line, kTierCount> tier;
    ControlArray<Line, kRangeCount> range;
    Shape theDrop;
    ControlArray<Shape, kFloatCount> Float;

    /// The balancing voltage the drift reads; empty until the first spray.
    std::string BalancePre;

    friend bool operator==(const Form1State&, const Form1State&) = default;

    const CommandButton* button(ControlId id) const;
    CommandButton* button(ControlId id);
    const TextBox* textBox(ControlId id) const;
    const Timer* timer(ControlId id) const;
    Timer* timer(ControlId id);
};

/// The timers in stored order; ties between ticks due at the same moment go by it.
inline constexpr std::array<ControlId, 5> kTimers{ControlId::Inching, ControlId::DownSet, ControlId::FloatSet,
                                                  ControlId::UpSet, ControlId::StopWatch};

/// The values every control holds when the window is created, before Load runs.
Form1State storedState();

} // namespace sim
