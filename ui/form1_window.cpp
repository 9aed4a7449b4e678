#include "ui/form1_window.h"

#include "ui/display_box.h"
#include "ui/field_view.h"
#include "ui/pixels.h"
#include "ui/stored_layout.h"
#include "ui/system_colours.h"
#include "ui/voltage_slider.h"

#include <QAnyStringView>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace ui {

using sim::ControlKind;

namespace {

// Buttons and text boxes take the system colours, so that a disabled display reads as
// grey digits on the window background (white in the usual schemes) rather than as
// Fusion's pale grey on grey.
QPalette systemPalette(QPalette palette)
{
    palette.setColor(QPalette::Button, systemColour(SystemColour::ButtonFace));
    palette.setColor(QPalette::ButtonText, systemColour(SystemColour::ButtonText));
    palette.setColor(QPalette::Base, systemColour(SystemColour::WindowBackground));
    palette.setColor(QPalette::Text, systemColour(SystemColour::WindowText));
    palette.setColor(QPalette::Disabled, QPalette::Base, systemColour(SystemColour::WindowBackground));
    palette.setColor(QPalette::Disabled, QPalette::Text, systemColour(SystemColour::GrayText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, systemColour(SystemColour::GrayText));
    return palette;
}

QString qtext(const std::string& s)
{
    return QString::fromStdString(s);
}

// The window shows the model after every event, some hundred times a second under
// load, and most events change no text and no control's state: these touch a widget
// only where it differs, and compare text without converting it.
template <typename Widget>
void showText(Widget* widget, const std::string& text)
{
    if (!QAnyStringView::equal(QUtf8StringView(text), widget->text()))
        widget->setText(qtext(text));
}

void showEnabled(QWidget* widget, bool enabled)
{
    // What setEnabled() sets: the widget's own state, whatever its parent's.
    if (widget->testAttribute(Qt::WA_ForceDisabled) == enabled)
        widget->setEnabled(enabled);
}

} // namespace

Form1Window::Form1Window(sim::Window& model, Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_model(model)
    , m_ticks(model, std::move(clock), this, [this] { deliverDueTicks(); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qtext(m_model.state().Caption));
    // Sizable, but no layout: resizing moves nothing and only uncovers or hides teal.
    resize(toPixels(kClientArea).size());
    setPalette(systemPalette(palette()));
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_controls = ControlWidgets(this, m_model.state());
    wireControls();
    showModel();
}

void Form1Window::wireControls()
{
    for (const ControlLayout& row : kStoredLayout) {
        if (row.kind == ControlKind::CommandButton) {
            connect(static_cast<QPushButton*>(control(row.id)), &QPushButton::clicked, this,
                    [this, id = row.id] { deliver([this, id] { m_model.click(id); }); });
        } else if (row.kind == ControlKind::VerticalScrollBar) {
            auto* slider = static_cast<VoltageSlider*>(control(row.id));
            connect(slider, &VoltageSlider::voltageChosen, this,
                    [this](int v) { deliver([this, v] { m_model.userChangeBalance(v); }); });
            // A handler may have set Value while the thumb was held; if the drop chose
            // nothing, the slider shows that value now.
            connect(slider, &VoltageSlider::released, this, [this] {
                if (!m_ended)
                    showModel();
            });
        }
    }
}

void Form1Window::load()
{
    m_model.load();
    afterEvents();
}

void Form1Window::showCentred()
{
    // The first control in tab order that can take the focus gets it.
    for (QWidget* w : m_controls.tabOrder()) {
        if (w->isEnabled()) {
            w->setFocus();
            break;
        }
    }
    m_centring.showCentred();
    activateWindow();
}

template <typename Event>
void Form1Window::deliver(Event&& event)
{
    if (m_ended)
        return;
    // Ticks that fell due before this event come first, so that events stay in time order.
    m_ticks.deliverDue();
    if (!m_model.ended())
        event();
    afterEvents();
}

void Form1Window::deliverDueTicks()
{
    deliver([] {});
}

void Form1Window::afterEvents()
{
    if (m_model.ended()) {
        end();
        return;
    }
    showModel();
    m_ticks.arm();
}

void Form1Window::showModel()
{
    const sim::Form1State& s = m_model.state();
    for (const ControlLayout& row : kStoredLayout) {
        QWidget* w = control(row.id);
        switch (row.kind) {
        case ControlKind::CommandButton: {
            const sim::CommandButton& b = *s.button(row.id);
            showText(static_cast<QPushButton*>(w), b.Caption);
            showEnabled(w, b.Enabled);
            break;
        }
        case ControlKind::TextBox: {
            const sim::TextBox& t = *s.textBox(row.id);
            showText(static_cast<DisplayBox*>(w), t.Text);
            showEnabled(w, t.Enabled);
            break;
        }
        case ControlKind::VerticalScrollBar: {
            static_cast<VoltageSlider*>(w)->showModel(s.Balance.Value(), s.Balance.Enabled);
            break;
        }
        case ControlKind::Label: showText(static_cast<QLabel*>(w), s.Label2.Caption); break;
        case ControlKind::Frame: static_cast<FieldView*>(w)->follow(); break;
        case ControlKind::Timer:
        case ControlKind::Image: break;
        }
    }
}

void Form1Window::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_ticks.stop();
    hide();
    emit programEnded();
}

void Form1Window::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_backdrop.paint(painter, event->rect());
}

void Form1Window::keyPressEvent(QKeyEvent* event)
{
    // Enter reaches the window only when no push button has the focus (a focused one
    // presses itself); then it presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (const ControlLayout& row : kStoredLayout) {
            if (row.isDefault) {
                const sim::ControlId id = row.id;
                deliver([this, id] { m_model.click(id); });
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void Form1Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The window has no maximise button, but some window managers maximise on a
    // double-click of the title all the same: undo it once the state has settled.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
}

void Form1Window::closeEvent(QCloseEvent* event)
{
    // Closing runs no handler; it simply ends the program, timers and all.
    event->accept();
    end();
}

} // namespace ui
