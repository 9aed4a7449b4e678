/*
 * Paints the panel's screen-printed legends and arrows in kInk; each function saves and restores
 * the painter, so the caller's pen, brush and font survive.
 */
#include "tools/screen_print.h"

#include "tools/painting.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace artwork {

QFont printFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void printText(QPainter& p, const QRectF& box, const QString& text, int pixelSize, Qt::Alignment align, bool bold)
{
    p.save();
    p.setFont(printFont(pixelSize, bold));
    // Screen print sits in the paint, so give it the faintest light lip below.
    p.setPen(withAlpha(Qt::white, 60));
    // The white copy goes first, 0.8 pixel lower, so the ink drawn over it leaves only a thin lip
    // along the bottom edge.
    p.drawText(box.translated(0, 0.8), int(align), text);
    p.setPen(kInk);
    p.drawText(box, int(align), text);
    p.restore();
}

void drawCurvedArrow(QPainter& p, QPointF c, double r)
{
    p.save();
    QPainterPath arc;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt measures angles anticlockwise from three o'clock, so a sweep of -108 from 148° runs
    // clockwise to 40°, where the head goes; the flat cap ends the stroke exactly there.
    arc.arcMoveTo(box, 148);
    arc.arcTo(box, 148, -108);
    p.strokePath(arc, QPen(kInk, 2.6, Qt::SolidLine, Qt::FlatCap));

    // Head at the clockwise end, along the tangent.
    const double a = qDegreesToRadians(40.0);
    // y is subtracted because screen y grows downward.
    const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    const QPointF tangent(std::sin(a), std::cos(a)); // clockwise direction in screen space
    const QPointF normal(-tangent.y(), tangent.x());
    QPolygonF head;
    // The head's point lies 9 pixels beyond the arc's end, and its base spans 11 pixels across the
    // tip.
    head << tip + tangent * 9.0 << tip + normal * 5.5 << tip - normal * 5.5;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(head);
    p.restore();
}

} // namespace artwork
