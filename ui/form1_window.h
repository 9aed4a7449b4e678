#pragma once

#include "sim/window.h"
#include "ui/stored_layout.h"
#include "ui/tick_pump.h"
#include "ui/window_centring.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <vector>

namespace ui {

class VoltageSlider;

/// The window Form1 on screen. It builds its controls from the stored layout, shows
/// the model's state in them, and hands the model every click, slider change and due
/// timer tick. The widgets hold nothing the model does not: after each event they
/// are brought back in line with it.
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
    QWidget* control(sim::ControlId id) const { return m_controls.at(static_cast<std::size_t>(id)); }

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
    void buildControls();
    QWidget* buildControl(const ControlLayout& row);
    /// The controls that can take the focus, by tab position.
    std::vector<QWidget*> tabOrder() const;
    void setTabChain();

    /// Runs one user event in the model after the ticks due before it, then brings the
    /// screen and the wake-up timer in line.
    template <typename Event>
    void deliver(Event&& event);
    void afterEvents();
    void showModel();
    void end();

    sim::Window& m_model;
    TickPump m_ticks;
    std::array<QWidget*, sim::kControlCount> m_controls{};
    std::array<QPixmap, sim::kControlCount> m_pictures; // pre-stretched, for Image rows
    WindowCentring m_centring{this};
    bool m_ended = false;
};

} // namespace ui
