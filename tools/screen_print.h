#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace artwork {

/// The ink of the panel's screen print.
inline const QColor kInk(44, 50, 46);

/// The face the panel's legends are printed in.
QFont printFont(int pixelSize, bool bold = false);
/// Prints text on the panel in `box`, aligned as `align`.
void printText(QPainter& p, const QRectF& box, const QString& text, int pixelSize,
               Qt::Alignment align = Qt::AlignCenter, bool bold = false);
/// The printed arrow round a knob, centre c and radius r, turning clockwise.
void drawCurvedArrow(QPainter& p, QPointF c, double r);

} // namespace artwork
