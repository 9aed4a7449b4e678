#include "ui/system_colours.h"

#include <QApplication>
#include <QStyle>

namespace ui {

QColor systemColour(SystemColour c, const QPalette* scheme)
{
    if (!scheme)
        return QColor::fromRgb(classicColour(c));
    switch (c) {
    case SystemColour::ButtonFace: return scheme->color(QPalette::Active, QPalette::Button);
    case SystemColour::ButtonShadow:
    case SystemColour::AppWorkspace: return scheme->color(QPalette::Active, QPalette::Dark);
    case SystemColour::ButtonHighlight: return scheme->color(QPalette::Active, QPalette::Light);
    case SystemColour::DarkShadow: return scheme->color(QPalette::Active, QPalette::Shadow);
    case SystemColour::ButtonText: return scheme->color(QPalette::Active, QPalette::ButtonText);
    case SystemColour::WindowBackground: return scheme->color(QPalette::Active, QPalette::Base);
    case SystemColour::WindowText: return scheme->color(QPalette::Active, QPalette::Text);
    case SystemColour::GrayText: return scheme->color(QPalette::Disabled, QPalette::Text);
    }
    return QColor::fromRgb(classicColour(c));
}

QColor systemColour(SystemColour c)
{
    const QPalette application = QApplication::palette();
    const bool desktopScheme = application != QApplication::style()->standardPalette();
    return systemColour(c, desktopScheme ? &application : nullptr);
}

} // namespace ui
