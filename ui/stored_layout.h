#pragma once

#include "sim/controls.h"
#include "ui/classic_colours.h"
#include "ui/fonts.h"
#include "ui/pixels.h"

#include <QRgb>
#include <array>
#include <optional>

namespace ui {

enum class ControlKind { Timer, CommandButton, TextBox, VerticalScrollBar, Frame, Label, Image };

/// Windowed controls are real child windows, drawn above every lightweight one.
constexpr bool isWindowed(ControlKind k)
{
    return k == ControlKind::CommandButton || k == ControlKind::TextBox || k == ControlKind::VerticalScrollBar
           || k == ControlKind::Frame;
}

/// What the screen alone needs to know about one of the window's controls.
struct ControlLayout
{
    sim::ControlId id{};
    ControlKind kind{};
    TwipRect rect{};   // in the window's client area; empty for timers
    int tabIndex = -1; // -1: no tab position
    std::optional<RequestedFont> font{};
    std::optional<SystemColour> backColour{};
    bool isDefault = false;        // the button Enter presses when no button has the focus
    const char* picture = nullptr; // resource path of an image's picture
};

/// The window's own controls in stored order. The order decides stacking: among the
/// lightweight controls, an earlier one is drawn above a later one.
extern const std::array<ControlLayout, sim::kControlCount> kStoredLayout;

const ControlLayout& layoutOf(sim::ControlId id);

/// The window itself.
inline constexpr TwipRect kClientArea{0, 0, 11130, 8430};
inline constexpr QRgb kFormBackColour = qRgb(0, 128, 128);

} // namespace ui
