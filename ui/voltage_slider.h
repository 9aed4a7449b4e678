#pragma once

#include <QScrollBar>

namespace ui {

/// The working-voltage slider: a vertical scroll bar with its largest value at the
/// top, stepped only by its arrows, its track and the arrow and page keys.
///
/// Qt ties the arrows and the track to the ends of its range, so "upper arrow adds
/// one" with the maximum on top cannot be had by inverting. The widget therefore
/// runs over the negated range and the window shows -value(): the top arrow then
/// raises the voltage by the small change and the track above the thumb by the large
/// one. Tracking is off, so a drag reports one change, at its release.
class VoltageSlider final : public QScrollBar
{
    Q_OBJECT
public:
    explicit VoltageSlider(QWidget* parent = nullptr);

    /// Shows a model value; emits nothing.
    void showVoltage(int voltage);
    int voltage() const { return -value(); }
    void setVoltageRange(int bottom, int top);

signals:
    /// The user stepped or dropped the thumb to a new voltage.
    void voltageChosen(int voltage);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
