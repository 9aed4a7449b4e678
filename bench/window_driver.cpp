/*
 * Works the window as a user would and reads back what it shows. Clicks go to the button widget
 * the window returns for a ControlId. Keys are sent straight to the Balance slider. The stopwatch
 * is read either from its display text or, more cheaply, from the model's state parsed with the
 * model's separator.
 */
#include "bench/window_driver.h"

#include "sim/decimal_text.h"
#include "sim/window.h"
#include "ui/display_box.h"
#include "ui/form1_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>

namespace bench {

using sim::ControlId;

WindowDriver::WindowDriver(ui::Form1Window& window, const sim::Window& model)
    : m_window(window)
    , m_model(model)
{}

void WindowDriver::click(ControlId button)
{
    // qobject_cast yields null for a control that is not a button, so only button ids may be
    // passed.
    qobject_cast<QAbstractButton*>(m_window.control(button))->click();
}

void WindowDriver::pressKey(int key)
{
    QWidget* slider = m_window.control(ControlId::Balance);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // sendEvent delivers at once rather than through the event queue, so the key has been handled
    // when pressKey returns.
    QCoreApplication::sendEvent(slider, &press);
    QCoreApplication::sendEvent(slider, &release);
}

int WindowDriver::workingVoltage() const
{
    return m_model.state().Balance.Value();
}

bool WindowDriver::lowerVoltage(int volts)
{
    // Tens go by Page Down, the remainder by Down: for 12 volts from 400, that is one Page Down
    // and two Downs, aiming at 388. The final comparison catches a step size or an end of the
    // range that left the voltage elsewhere.
    const int target = workingVoltage() - volts;
    for (int left = volts; left >= 10; left -= 10)
        pressKey(Qt::Key_PageDown);
    for (int left = volts % 10; left > 0; --left)
        pressKey(Qt::Key_Down);
    return workingVoltage() == target;
}

double WindowDriver::stopwatchReading() const
{
    // The display is written in the user's locale; read it back in the same one,
    // independently of the model's own reader.
    QString text = qobject_cast<ui::DisplayBox*>(m_window.control(ControlId::TimeView))->text();
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    return text.toDouble();
}

double WindowDriver::stopwatchReadingInModel() const
{
    return sim::parseDecimal(m_model.state().TimeView.Text, m_model.decimalSeparator());
}

int WindowDriver::mistTicks() const
{
    return static_cast<int>(sim::parseDecimal(m_model.state().FloatSet.Tag, m_model.decimalSeparator()));
}

std::chrono::milliseconds WindowDriver::interval(ControlId timer) const
{
    // timer() is null for a control that is not a timer, and it is dereferenced here.
    return std::chrono::milliseconds(m_model.state().timer(timer)->Interval);
}

void WindowDriver::catchUp()
{
    m_window.deliverDueTicks();
}

QWidget* WindowDriver::form() const
{
    return &m_window;
}

QWidget* WindowDriver::field() const
{
    return m_window.control(ControlId::Frame1);
}

QTimer* WindowDriver::wakeUpTimer() const
{
    // Null when the window has no direct child by that name.
    return m_window.findChild<QTimer*>(QStringLiteral("wakeUp"), Qt::FindDirectChildrenOnly);
}

} // namespace bench
