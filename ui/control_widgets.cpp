#include "ui/control_widgets.h"

#include "ui/display_box.h"
#include "ui/field_view.h"
#include "ui/pixels.h"
#include "ui/stored_layout.h"
#include "ui/system_colours.h"
#include "ui/voltage_slider.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string_view>

namespace ui {

using sim::ControlKind;

namespace {

QWidget* buildControl(const ControlLayout& row, QWidget* window, const sim::Form1State& model)
{
    const std::string_view name = sim::controlName(row.id);
    QWidget* widget = nullptr;
    switch (row.kind) {
    case ControlKind::Timer:
    case ControlKind::Image: return nullptr;
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(window);
        // Outside a dialog only an auto-default button answers Enter itself.
        button->setAutoDefault(true);
        widget = button;
        break;
    }
    case ControlKind::TextBox: {
        widget = new DisplayBox(window);
        break;
    }
    case ControlKind::VerticalScrollBar: {
        auto* slider = new VoltageSlider(window);
        const sim::ScrollBar& bar = model.Balance;
        slider->setVoltageRange(std::min(bar.Min, bar.Max), std::max(bar.Min, bar.Max));
        slider->setSingleStep(bar.SmallChange);
        slider->setPageStep(bar.LargeChange);
        widget = slider;
        break;
    }
    case ControlKind::Frame: widget = new FieldView(model, systemColour(*row.backColour), window); break;
    case ControlKind::Label: {
        auto* label = new QLabel(window);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, systemColour(*row.backColour));
        p.setColor(QPalette::WindowText, systemColour(SystemColour::ButtonText));
        label->setPalette(p);
        label->setFocusPolicy(Qt::NoFocus);
        widget = label;
        break;
    }
    }
    widget->setObjectName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    widget->setGeometry(toPixels(row.rect));
    if (row.font)
        widget->setFont(makeFont(*row.font));
    return widget;
}

} // namespace

ControlWidgets::ControlWidgets(QWidget* window, const sim::Form1State& model)
{
    for (const ControlLayout& row : kStoredLayout)
        m_widgets[static_cast<std::size_t>(row.id)] = buildControl(row, window, model);
    // Windowed controls stand above every lightweight one; among the lightweight,
    // the earlier in stored order is above. The pictures are painted by the window
    // itself and so lie beneath all of its children.
    for (const ControlLayout& row : kStoredLayout) {
        QWidget* w = at(row.id);
        if (w && !isWindowed(row.kind))
            w->lower();
    }
    const std::vector<QWidget*> chain = tabOrder();
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

std::vector<QWidget*> ControlWidgets::tabOrder() const
{
    std::vector<const ControlLayout*> rows;
    for (const ControlLayout& row : kStoredLayout) {
        const QWidget* w = at(row.id);
        // What can never take the focus stays out of the chain; Qt would silently drop
        // a link to it anyway.
        if (row.tabIndex >= 0 && w && (w->focusPolicy() & Qt::TabFocus))
            rows.push_back(&row);
    }
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<QWidget*> widgets;
    for (const ControlLayout* row : rows)
        widgets.push_back(at(row->id));
    return widgets;
}

} // namespace ui
