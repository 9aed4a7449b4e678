#pragma once

#include "sim/controls.h"

#include <array>
#include <vector>

class QWidget;

namespace ui {

/// The window's controls as widgets, built from the stored layout: each of its kind,
/// name, place and font, stacked as the layout orders them, and chained for Tab in
/// the layout's tab order. What a control does and shows is the window's to wire.
class ControlWidgets final
{
public:
    /// None yet.
    ControlWidgets() = default;
    /// Builds the widgets as children of window; model gives the slider its range and
    /// the field of view what it draws, and must outlive them.
    ControlWidgets(QWidget* window, const sim::Form1State& model);

    /// The widget that stands for a control; null for timers and pictures.
    QWidget* at(sim::ControlId id) const { return m_widgets.at(static_cast<std::size_t>(id)); }

    /// The controls that can take the focus, by tab position.
    std::vector<QWidget*> tabOrder() const;

private:
    std::array<QWidget*, sim::kControlCount> m_widgets{};
};

} // namespace ui
