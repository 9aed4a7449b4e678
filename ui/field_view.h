#pragma once

#include "sim/controls.h"
#include "ui/field_layout.h"

#include <QFrame>
#include <array>

namespace ui {

/// Frame1, the monitor's picture of the microscope's field: a borderless container
/// filled with its back colour, on which the grid, the droplet and the mist of the
/// model are drawn in their stored order and clipped to the frame's rectangle.
///
/// The view reads the model only in follow(), which the window calls after every
/// event; a paint draws what the last follow() found, so the screen never shows a
/// half-changed model.
class FieldView final : public QFrame
{
    Q_OBJECT
public:
    /// model must outlive the view.
    FieldView(const sim::Form1State& model, QColor backColour, QWidget* parent = nullptr);

    /// Brings the screen in line with the model: repaints just the pixels that a
    /// child left or now covers, and nothing when nothing moved.
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Where a child stands in this widget's pixels: a line's visible band, or the
    /// square a disc is drawn in; empty when nothing of it shows.
    QRect placeOf(const FieldChild& child) const;

    const sim::Form1State& m_model;
    QColor m_backColour;
    /// What the screen shows, by stored order.
    std::array<QRect, kFieldChildCount> m_drawn{};
};

} // namespace ui
