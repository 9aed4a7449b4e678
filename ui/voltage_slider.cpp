#include "ui/voltage_slider.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// A desktop scroll bar's arrows and thumb are short squares of one size, whatever the
// range; Fusion's proportional thumb would make a 400-step bar look like a 40-step one.
class ClassicScrollBarStyle final : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        constexpr int kArrowAndThumbLength = 17;
        if (metric == PM_ScrollBarExtent || metric == PM_ScrollBarSliderMin)
            return kArrowAndThumbLength;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Qt's own interface for a scroll bar would read out the negated range, -400 to 0.
// A screen reader hears the voltage instead, and setting it moves the slider as the
// user would.
class VoltageSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit VoltageSliderAccessible(VoltageSlider* slider)
        : QAccessibleWidget(slider, QAccessible::ScrollBar)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(slider()->voltage());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->voltage(); }
    void setCurrentValue(const QVariant& value) override
    {
        bool ok = false;
        const double voltage = value.toDouble(&ok);
        if (ok)
            slider()->chooseVoltage(voltage);
    }
    QVariant minimumValue() const override { return slider()->bottomVoltage(); }
    QVariant maximumValue() const override { return slider()->topVoltage(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    VoltageSlider* slider() const { return static_cast<VoltageSlider*>(widget()); }
};

QAccessibleInterface* accessibleVoltageSlider(const QString& className, QObject* object)
{
    if (className == QLatin1String(VoltageSlider::staticMetaObject.className()) && object && object->isWidgetType())
        return new VoltageSliderAccessible(static_cast<VoltageSlider*>(object));
    return nullptr;
}

} // namespace

VoltageSlider::VoltageSlider(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleVoltageSlider);
        return true;
    }();
    (void)accessible;

    setInvertedControls(true);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus); // a scroll bar takes no focus by default, ours does
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* style = new ClassicScrollBarStyle;
    style->setParent(this);
    setStyle(style);
    connect(this, &QAbstractSlider::valueChanged, this, [this](int v) { emit voltageChosen(-v); });
}

void VoltageSlider::showModel(int voltage, bool enabled)
{
    const QSignalBlocker quiet(this);
    // Disabling ends a drag or a held arrow on the spot, and quietly: a disabled
    // slider takes no input, so nothing it was doing reaches the model.
    setEnabled(enabled);
    // Rewriting the value, even an equal one, would pull a held thumb back to it and
    // lose the drag.
    if (!isSliderDown() && voltage != this->voltage())
        setValue(-voltage);
}

void VoltageSlider::setVoltageRange(int bottom, int top)
{
    const QSignalBlocker quiet(this);
    setRange(-top, -bottom);
}

void VoltageSlider::chooseVoltage(double voltage)
{
    if (!isEnabled() || std::isnan(voltage))
        return;
    // Clipped while still a double, so that no request, however wild, overflows the int.
    const double clipped = std::clamp(voltage, double(bottomVoltage()), double(topVoltage()));
    setValue(-static_cast<int>(std::lround(clipped)));
}

// The voltage moves in the steps the panel offers and no others: the wheel's
// three-line steps and the middle button's jump would be voltages no knob could set.
void VoltageSlider::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void VoltageSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QScrollBar::mousePressEvent(event);
}

void VoltageSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QScrollBar::mouseReleaseEvent(event);
    emit released();
}

// Hiding (the window minimised mid-drag, say) makes the scroll bar forget the pressed
// thumb, so the release never comes to it, yet it goes on counting the thumb as held,
// and a held thumb is never brought in line with the model. The drag is called off
// instead: the thumb goes back to the voltage that stands, and nothing is chosen.
void VoltageSlider::hideEvent(QHideEvent* event)
{
    QScrollBar::hideEvent(event);
    if (isSliderDown()) {
        const QSignalBlocker quiet(this);
        setSliderPosition(value());
        setSliderDown(false);
    }
}

void VoltageSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: QScrollBar::keyPressEvent(event); return;
    default:
        // Home, End and the side arrows step nothing here; Enter goes on to the window.
        event->ignore();
    }
}

} // namespace ui
