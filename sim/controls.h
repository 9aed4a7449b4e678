#pragma once

#include "sim/twips.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace sim {

/// The window's own controls, named as the program names them. The table kControls
/// below says what each one is; the values follow its rows, as checked there, so that
/// a ControlId indexes it.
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

/// What a control is, which decides the properties it has in Form1State.
enum class ControlKind : std::uint8_t { Timer, CommandButton, TextBox, VerticalScrollBar, Frame, Label, Image };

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
/// value, BalancePre. The members are named as the program names its controls, so that
/// handlers read s.Spray.Caption; kControls below says which control each one is, so
/// their order here matters to nothing.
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

    /// A control's properties, or null when it is not of that kind.
    const CommandButton* button(ControlId id) const;
    CommandButton* button(ControlId id);
    const TextBox* textBox(ControlId id) const;
    const Timer* timer(ControlId id) const;
    Timer* timer(ControlId id);
};

/// Where a control's properties live in Form1State. The frame and the pictures keep
/// none there: Frame1's contents are members of their own, and a picture never changes.
using ControlState = std::variant<std::monostate, Timer Form1State::*, CommandButton Form1State::*,
                                  TextBox Form1State::*, ScrollBar Form1State::*, Label Form1State::*>;

/// One of the window's controls: which it is, its name, its kind and its properties.
struct ControlInfo
{
    ControlId id;
    std::string_view name;
    ControlKind kind;
    ControlState state;
};

/// The window's controls in their stored order, the one list of them. The order matters
/// to the screen (lightweight controls earlier in it are drawn above later ones) and to
/// the timers (ties between ticks due at one moment go by it), so keep it.
inline constexpr std::array kControls{
    ControlInfo{ControlId::Inching, "Inching", ControlKind::Timer, &Form1State::Inching},
    ControlInfo{ControlId::UpDown, "UpDown", ControlKind::CommandButton, &Form1State::UpDown},
    ControlInfo{ControlId::Balance, "Balance", ControlKind::VerticalScrollBar, &Form1State::Balance},
    ControlInfo{ControlId::Calculagraph, "Calculagraph", ControlKind::CommandButton, &Form1State::Calculagraph},
    ControlInfo{ControlId::DownSet, "DownSet", ControlKind::Timer, &Form1State::DownSet},
    ControlInfo{ControlId::FloatSet, "FloatSet", ControlKind::Timer, &Form1State::FloatSet},
    ControlInfo{ControlId::UpSet, "UpSet", ControlKind::Timer, &Form1State::UpSet},
    ControlInfo{ControlId::WorkPre, "WorkPre", ControlKind::TextBox, &Form1State::WorkPre},
    ControlInfo{ControlId::Spray, "Spray", ControlKind::CommandButton, &Form1State::Spray},
    ControlInfo{ControlId::Exit, "Exit", ControlKind::CommandButton, &Form1State::Exit},
    ControlInfo{ControlId::StartDrop, "StartDrop", ControlKind::CommandButton, &Form1State::StartDrop},
    ControlInfo{ControlId::TimeView, "TimeView", ControlKind::TextBox, &Form1State::TimeView},
    ControlInfo{ControlId::Frame1, "Frame1", ControlKind::Frame, {}},
    ControlInfo{ControlId::StopWatch, "StopWatch", ControlKind::Timer, &Form1State::StopWatch},
    ControlInfo{ControlId::Label2, "Label2", ControlKind::Label, &Form1State::Label2},
    ControlInfo{ControlId::Image2, "Image2", ControlKind::Image, {}},
    ControlInfo{ControlId::Image1, "Image1", ControlKind::Image, {}},
};

inline constexpr std::size_t kControlCount = kControls.size();

/// Whether a control's properties are those its kind has.
constexpr bool hasStateOfItsKind(const ControlInfo& c)
{
    switch (c.kind) {
    case ControlKind::Timer: return std::holds_alternative<Timer Form1State::*>(c.state);
    case ControlKind::CommandButton: return std::holds_alternative<CommandButton Form1State::*>(c.state);
    case ControlKind::TextBox: return std::holds_alternative<TextBox Form1State::*>(c.state);
    case ControlKind::VerticalScrollBar: return std::holds_alternative<ScrollBar Form1State::*>(c.state);
    case ControlKind::Label: return std::holds_alternative<Label Form1State::*>(c.state);
    case ControlKind::Frame:
    case ControlKind::Image: return std::holds_alternative<std::monostate>(c.state);
    }
    return false;
}

// A slip in the table would otherwise show only at run time, as a handler that reads
// another control's properties or a widget that shows them.
static_assert(
    [] {
        for (std::size_t i = 0; i < kControls.size(); ++i) {
            const ControlInfo& c = kControls[i];
            if (c.id != ControlId(i) || c.name.empty() || !hasStateOfItsKind(c))
                return false;
            for (std::size_t j = 0; j < i; ++j) {
                const ControlInfo& earlier = kControls[j];
                if (earlier.name == c.name)
                    return false;
                if (!std::holds_alternative<std::monostate>(c.state) && earlier.state == c.state)
                    return false;
            }
        }
        return true;
    }(),
    "every control stands in kControls once, at the place of its ControlId, with the properties of its kind");

/// A control's row in kControls.
constexpr const ControlInfo& controlInfo(ControlId id)
{
    return kControls.at(static_cast<std::size_t>(id));
}

/// The control's name as the program calls it, e.g. "StartDrop".
constexpr std::string_view controlName(ControlId id)
{
    return controlInfo(id).name;
}

/// The timers in stored order; ties between ticks due at the same moment go by it.
inline constexpr auto kTimers = [] {
    constexpr auto count = std::ranges::count(kControls, ControlKind::Timer, &ControlInfo::kind);
    std::array<ControlId, count> timers{};
    std::size_t next = 0;
    for (const ControlInfo& c : kControls)
        if (c.kind == ControlKind::Timer)
            timers[next++] = c.id;
    return timers;
}();

/// The values every control holds when the window is created, before Load runs.
Form1State storedState();

} // namespace sim
