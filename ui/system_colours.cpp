/*
 * Maps system colours either to a desktop scheme's palette roles or to classic values, and
 * measures the contrast between two colours. The one-argument systemColour picks the source by
 * comparing the application palette with the style's standard one, then defers to the two-argument
 * form. contrastRatio turns each colour into a relative luminance and compares the two.
 */
#include "ui/system_colours.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace ui {

QColor systemColour(SystemColour c, const QPalette* scheme)
{
    if (!scheme)
        return QColor::fromRgb(classicColour(c));
    switch (c) {
    case SystemColour::ButtonFace: return scheme->color(QPalette::Active, QPalette::Button);
    case SystemColour::ButtonShadow:
    // Both share Dark, so controls backed by either colour look alike under a scheme.
    case SystemColour::AppWorkspace: return scheme->color(QPalette::Active, QPalette::Dark);
    case SystemColour::ButtonHighlight: return scheme->color(QPalette::Active, QPalette::Light);
    case SystemColour::DarkShadow: return scheme->color(QPalette::Active, QPalette::Shadow);
    case SystemColour::ButtonText: return scheme->color(QPalette::Active, QPalette::ButtonText);
    case SystemColour::WindowBackground: return scheme->color(QPalette::Active, QPalette::Base);
    case SystemColour::WindowText: return scheme->color(QPalette::Active, QPalette::Text);
    case SystemColour::GrayText: return scheme->color(QPalette::Disabled, QPalette::Text);
    }
    // A value the switch does not list falls back to its classic colour.
    return QColor::fromRgb(classicColour(c));
}

namespace {

// The relative luminance of an sRGB colour: each channel linearised, then weighted.
double relativeLuminance(const QColor& c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        // Channels at or below 0.03928 use the linear segment; above it the power curve applies,
        // e.g. 128 gives about 0.502, which linearises to about 0.216.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // For black on white, (1 + 0.05) / (0 + 0.05) = 21; the order of a and b does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor systemColour(SystemColour c)
{
    const QPalette application = QApplication::palette();
    // Without a desktop scheme the two palettes are equal, so the classic colours are used.
    const bool desktopScheme = application != QApplication::style()->standardPalette();
    return systemColour(c, desktopScheme ? &application : nullptr);
}

} // namespace ui
