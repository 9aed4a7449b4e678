#pragma once

#include "sim/window.h"
#include "ui/control_widgets.h"
#include "ui/tick_pump.h"
#include "ui/window_backdrop.h"
#include "ui/window_centring.h"

#include <QWidget>

namespace ui {

/// The window Form1 on screen. It wires its parts to the model: every click and slider
/// change of its controls, and every timer tick its tick pump finds due, goes to the
/// model, and after each event the controls are brought back in line with it, for the
/// widgets hold nothing the model does not. Itself it paints its backdrop, presses the
/// default button on Enter and undoes a maximise.
class Form1Window final : public QWidget
{
    Q_OBJECT
public:
    /// The model's time; by default a monotonic clock started with the window.
    using Clock = TickPump::Clock;

    explicit Form1Window(sim::Window& model, Clock clock = {}, QWidget* parent = nullptr);

    /// Start-up after the controls exist: runs the Load handler and shows its result.
    void load();

    /// Shows the window in its normal state, centred on its screen, frame included, and
    /// active, with the focus on the first control of the tab order that can take it.
    void showCentred();

    /// The widget that stands for a control; null for timers and pictures.
    QWidget* control(sim::ControlId id) const { return m_controls.at(id); }

    /// Delivers the ticks that are due by the clock now; the wake-up timer calls this.
    void deliverDueTicks();

signals:
    /// The program is over: Exit was clicked or the window closed.
    void programEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Connects each control to the model.
    void wireControls();
    /// Runs one user event in the model after the ticks due before it, then brings the
    /// screen and the wake-up timer in line.
    template <typename Event>
    void deliver(Event&& event);
    void afterEvents();
    void showModel();
    void end();

    sim::Window& m_model;
    TickPump m_ticks;
    WindowBackdrop m_backdrop;
    WindowCentring m_centring{this};
    ControlWidgets m_controls; // built once the window's palette is set, which they start from
    bool m_ended = false;
};

} // namespace ui
