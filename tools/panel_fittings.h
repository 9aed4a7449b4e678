#pragma once

#include <QPainter>
#include <QPainterPath>

namespace artwork {

/// A slotted screw head of radius r, its slot turned by slotDegrees.
void drawScrew(QPainter& p, QPointF c, double r, double slotDegrees);
/// A round connector of insulator radius r in its knurled chrome nut.
void drawRoundSocket(QPainter& p, QPointF c, double r);
/// A square connector in a moulded housing filling box.
void drawSquareSocket(QPainter& p, const QRectF& box);
/// The plug in the socket at c and its cable; the cable's centre line goes to
/// *cableOut, as the cut-out needs it.
void drawPlugAndCable(QPainter& p, QPointF c, QPainterPath* cableOut);
/// The engraved name plate and the display window below it, at the upper left.
void drawNamePlate(QPainter& p);

} // namespace artwork
