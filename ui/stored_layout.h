#pragma once

#include "sim/controls.h"
#include "ui/classic_colours.h"
#include "ui/fonts.h"
#include "ui/pixels.h"

#include <QRgb>
#include <array>
#include <optional>

namespace ui {

/// Windowed controls are real child windows, drawn above every lightweight one.
constexpr bool isWindowed(sim::ControlKind k)
{
    return k == sim::ControlKind::CommandButton || k == sim::ControlKind::TextBox
           || k == sim::ControlKind::VerticalScrollBar || k == sim::ControlKind::Frame;
}

/// What the screen alone needs to know about one of the window's controls, with the
/// control's kind taken over from the model's table.
struct ControlLayout
{
    sim::ControlId id{};
    sim::ControlKind kind{}; // as sim::kControls says, never written in the layout
    TwipRect rect{};         // in the window's client area; empty for timers
    int tabIndex = -1;       // -1: no tab position
    std::optional<RequestedFont> font{};
    std::optional<SystemColour> backColour{}; // of frames and labels
    bool isDefault = false;                   // the button Enter presses when no button has the focus
    const char* picture = nullptr;            // resource path of an image's picture
};

/// The window's own controls in the model's stored order, so that a ControlId indexes
/// it. The order decides stacking: among the lightweight controls, an earlier one is
/// drawn above a later one.
extern const std::array<ControlLayout, sim::kControlCount> kStoredLayout;

const ControlLayout& layoutOf(sim::ControlId id);

/// The window itself.
inline constexpr TwipRect kClientArea{0, 0, 11130, 8430};
inline constexpr QRgb kFormBackColour = qRgb(0, 128, 128);

} // namespace ui
