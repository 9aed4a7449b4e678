#include "ui/field_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

FieldView::FieldView(QColor backColour, QWidget* parent)
    : QFrame(parent)
    , m_backColour(backColour)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FieldView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_backColour);
}

} // namespace ui
