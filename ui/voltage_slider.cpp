#include "ui/voltage_slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QWheelEvent>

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

} // namespace

VoltageSlider::VoltageSlider(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setInvertedControls(true);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus); // a scroll bar takes no focus by default, ours does
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* style = new ClassicScrollBarStyle;
    style->setParent(this);
    setStyle(style);
    connect(this, &QAbstractSlider::valueChanged, this, [this](int v) { emit voltageChosen(-v); });
}

void VoltageSlider::showVoltage(int voltage)
{
    const QSignalBlocker quiet(this);
    setValue(-voltage);
}

void VoltageSlider::setVoltageRange(int bottom, int top)
{
    const QSignalBlocker quiet(this);
    setRange(-top, -bottom);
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
