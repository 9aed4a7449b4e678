#pragma once

#include "sim/controls.h"
#include "ui/field_layout.h"

#include <QFrame>
#include <QImage>
#include <array>
#include <map>
#include <tuple>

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
    /// A disc as a fill of its path draws it, drawn once for each size and colour and
    /// copied from then on: a path is flattened into polygons at every fill, and the
    /// mist's seventeen particles move fifty times a second.
    const QImage& keptDisc(int diameter, QRgb colour);

    const sim::Form1State& m_model;
    QColor m_backColour;
    /// The colour of each array's members, by FieldArray.
    std::array<QColor, 4> m_colours;
    /// What the screen shows, by stored order.
    std::array<QRect, kFieldChildCount> m_drawn{};
    /// By diameter, colour and device pixel ratio.
    std::map<std::tuple<int, QRgb, qreal>, QImage> m_keptDiscs;
};

} // namespace ui
