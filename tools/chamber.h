#pragma once

#include "tools/painting.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace artwork {

/// A disc lying flat, seen from the front and a little above: an elliptic top
/// face over a cylindrical side band.
struct Disc
{
    QPointF centre; // centre of the top face
    double rx = 0;
    double ry = 0;
    double thickness = 0;

    QPainterPath top() const { return ellipsePath(centre, rx, ry); }

    QPainterPath outline() const
    {
        QPainterPath side;
        side.addRect(QRectF(centre.x() - rx, centre.y(), 2 * rx, thickness));
        return top().united(side).united(ellipsePath(QPointF(centre.x(), centre.y() + thickness), rx, ry));
    }
};

/// Where the parts of the oil chamber stand on the panel: the base, the plates
/// and the glass cylinder between them, and the inlet cap on top.
struct ChamberGeometry
{
    double cx = 812;
    Disc base{{812, 386}, 182, 14, 22};
    Disc lowerPlate{{812, 346}, 168, 16, 26};
    Disc topPlate{{812, 56}, 158, 15, 22};
    Disc inletCap{{812, 25}, 27, 4.5, 30};
    double glassRx = 142;
    double glassTop = 80;
    double glassBottom = 346; // centre of the lower rim ellipse
    double glassRy = 13.5;

    QPainterPath glass() const
    {
        QPainterPath wall;
        wall.addRect(QRectF(cx - glassRx, glassTop, 2 * glassRx, glassBottom - glassTop));
        return wall.united(ellipsePath(QPointF(cx, glassBottom), glassRx, glassRy));
    }

    QPainterPath outline() const
    {
        return base.outline()
            .united(lowerPlate.outline())
            .united(glass())
            .united(topPlate.outline())
            .united(inletCap.outline());
    }
};

/// The oil chamber, glass included. The glass shows what was drawn behind it, so
/// the painter on image is ended and begun again on the way.
void drawChamber(QPainter& p, QImage& image, const ChamberGeometry& g);

} // namespace artwork
