#pragma once

#include <QScrollBar>

namespace ui {

/// The working-voltage slider: a vertical scroll bar with its largest value at the
/// top, stepped only by its arrows, its track and the arrow and page keys.
///
/// Qt ties the arrows and the track to the ends of its range, so "upper arrow adds
/// one" with the maximum on top cannot be had by inverting. The widget therefore
/// runs over the negated range and speaks in voltages, -value(), to the window and to
/// assistive technology alike: the top arrow then raises the voltage by the small
/// change and the track above the thumb by the large one. Tracking is off, so a drag
/// reports one change, at its release.
class VoltageSlider final : public QScrollBar
{
    Q_OBJECT
public:
    explicit VoltageSlider(QWidget* parent = nullptr);

    /// Brings the slider in line with the model; emits nothing. A thumb held by the
    /// user stays under the pointer: its release reports the voltage it was dropped
    /// at, or, if none, the window shows the model again (see released()).
    void showModel(int voltage, bool enabled);

    int voltage() const { return -value(); }
    int bottomVoltage() const { return -maximum(); }
    int topVoltage() const { return -minimum(); }
    void setVoltageRange(int bottom, int top);

    /// Moves the slider to a voltage as a user's move would: clamped to the ends,
    /// reported once if it changed, refused while disabled.
    void chooseVoltage(double voltage);

signals:
    /// The user stepped or dropped the thumb to a new voltage.
    void voltageChosen(int voltage);
    /// The mouse let go of the slider, after any voltageChosen that this caused.
    void released();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace ui
