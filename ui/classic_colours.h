#pragma once

#include <QColor>

namespace ui {

/// The system colours the layout names and those of a text box's sunken edge, with
/// their values in the classic desktop scheme. These hold wherever the desktop supplies no colour scheme of its own
/// (see systemColour()): Qt's fallback palette has other greys (Fusion's dark role is 159 grey), and the field of view
/// and the square behind the seconds unit are meant to come out the grey the panel was designed around.
enum class SystemColour {
    ButtonFace,
    ButtonShadow,
    ButtonHighlight,
    DarkShadow,
    ButtonText,
    AppWorkspace,
    WindowBackground,
    WindowText,
    GrayText
};

constexpr QRgb classicColour(SystemColour c)
{
    switch (c) {
    case SystemColour::ButtonFace: return qRgb(192, 192, 192);
    case SystemColour::ButtonShadow: return qRgb(128, 128, 128);
    case SystemColour::ButtonHighlight: return qRgb(255, 255, 255);
    case SystemColour::DarkShadow: return qRgb(0, 0, 0);
    case SystemColour::ButtonText: return qRgb(0, 0, 0);
    case SystemColour::AppWorkspace: return qRgb(128, 128, 128);
    case SystemColour::WindowBackground: return qRgb(255, 255, 255);
    case SystemColour::WindowText: return qRgb(0, 0, 0);
    case SystemColour::GrayText: return qRgb(128, 128, 128);
    }
    return qRgb(0, 0, 0);
}

} // namespace ui
