// make_artwork: draws the pictures the oildrop window is built from and writes
// them into the directory named on the command line:
//
//   panel.bmp        the apparatus in its carrying case, cut out on teal
//   bezel.jpg        the monitor frame around the microscope's field of view
//   oildrop-16.png, oildrop-32.png, oildrop.ico   the application icon
//
// The window places its controls over fixed spots of panel.bmp, so the parts
// drawn here keep their places; move one and the window's layout no longer
// matches the picture. Everything is drawn from code with a fixed-seed
// generator, so a rerun on the same machine gives the same bytes and the
// stored files can be checked against a fresh run.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QString>
#include <QtMath>

#include "tools/file_formats.h"
#include "tools/painting.h"
#include "tools/rng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace artwork {
namespace {

// The panel picture is 1020 by 846 pixels. The case spans x 1 to 970 and y 90 to 795. The strip to
// its right and the bands above and below it end up teal, except where the chamber rises above the
// case and where the microscope camera and the cable hang below it. The camera (y 742 to 872) and
// the cable's end (y 875) both run past the bottom edge.
constexpr int kPanelWidth = 1020;
constexpr int kPanelHeight = 846;
// The bezel picture is 240 by 215. Its opening runs from x 20 to 223 and y 22 to 187 inclusive, so
// rows 188 to 214 below it (27 rows) leave room for the badge and lamp, against rows 0 to 21 (22
// rows) above.
constexpr int kBezelWidth = 240;
constexpr int kBezelHeight = 215;

// The window's own background colour. The photograph is cut out on it so the
// surround melts into the window; it must stay exact, not merely close.
constexpr QRgb kTeal = 0xff008080;

// A disc lying flat, seen from the front and a little above: an elliptic top
// face over a cylindrical side band.
struct Disc
{
    // rx and ry shape both the top face and the bottom edge, which is the same ellipse moved down
    // by thickness. The side band is the rectangle between the two centres.
    QPointF centre; // centre of the top face
    double rx;
    double ry;
    double thickness;

    QPainterPath top() const { return ellipsePath(centre, rx, ry); }

    // The outline is the union of the top ellipse, a 2·rx wide rectangle from the top centre down
    // by thickness, and the bottom ellipse. For the chamber base (centre 812, 386, rx 182, ry 14,
    // thickness 22) that covers x 630 to 994 and y 372 to 422.
    QPainterPath outline() const
    {
        QPainterPath side;
        side.addRect(QRectF(centre.x() - rx, centre.y(), 2 * rx, thickness));
        return top().united(side).united(ellipsePath(QPointF(centre.x(), centre.y() + thickness), rx, ry));
    }
};

// Paints back to front. First the whole outline is filled in the side colour, shaded across its
// width with shine handed to uprightCylinder. Then a dark line goes along the front of the bottom
// edge, then the top face is filled over the upper part. This leaves the side colour showing only
// as the band below the face.
void drawDisc(QPainter& p, const Disc& d, const QColor& side, const QColor& face, double shine)
{
    p.fillPath(d.outline(), uprightCylinder(d.centre.x() - d.rx, d.centre.x() + d.rx, side, shine));

    // Lower edge of the side catches a little light from the panel.
    QPainterPath lowerEdge;
    // Qt measures arc angles counter-clockwise from three o'clock, so starting at 180 and sweeping
    // +180 traces the left-bottom-right half of the bottom ellipse, the edge the camera sees.
    lowerEdge.arcMoveTo(QRectF(d.centre.x() - d.rx, d.centre.y() + d.thickness - d.ry, 2 * d.rx, 2 * d.ry), 180);
    lowerEdge.arcTo(QRectF(d.centre.x() - d.rx, d.centre.y() + d.thickness - d.ry, 2 * d.rx, 2 * d.ry), 180, 180);
    p.strokePath(lowerEdge, QPen(withAlpha(Qt::black, 120), 1.2));

    // The face gradient runs from the upper left, 35 % towards white, to the lower right, where
    // darker(125) leaves 80 % brightness. This matches the light from the upper left used across
    // the whole panel.
    const auto faceShade = withStops(
        QLinearGradient(d.centre.x() - d.rx, d.centre.y() - d.ry, d.centre.x() + d.rx * 0.6, d.centre.y() + d.ry),
        {{0.0, mix(face, Qt::white, 0.35)}, {0.5, face}, {1.0, face.darker(125)}});
    p.fillPath(d.top(), faceShade);

    // Turned rings on the face and a bright front rim where face meets side.
    p.setPen(QPen(withAlpha(Qt::black, 30), 1.0));
    p.setBrush(Qt::NoBrush);
    // k takes 0.35, 0.53, 0.71 and 0.89, so four rings are drawn. The next step, 1.07, fails the
    // test, which keeps every ring inside the face edge.
    for (double k = 0.35; k < 0.95; k += 0.18)
        p.drawEllipse(d.centre, d.rx * k, d.ry * k);
    QPainterPath frontRim;
    const QRectF faceBox(d.centre.x() - d.rx, d.centre.y() - d.ry, 2 * d.rx, 2 * d.ry);
    // The arc from 190 to 350 degrees is the front lower rim of the face, stopping 10 degrees
    // short of each side. The box is inset 0.8 px so the 1.4 px highlight stays on the face
    // instead of spilling onto the side band.
    frontRim.arcMoveTo(faceBox.adjusted(0.8, 0.8, -0.8, -0.8), 190);
    frontRim.arcTo(faceBox.adjusted(0.8, 0.8, -0.8, -0.8), 190, 160);
    p.strokePath(frontRim, QPen(withAlpha(Qt::white, 150), 1.4));
}

// --- printing on the panel -------------------------------------------------

QFont printFont(int pixelSize, bool bold = false)
{
    // The family must match the name main checks against; if it is not installed, Qt substitutes
    // another one and the labels, and so the output bytes, change. Hinting is off and antialiasing
    // preferred so glyph shapes follow their outlines.
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Dark greenish grey shared by the printed legends, the lever ticks, the curved arrows and the
// rule between the two warning lines.
const QColor kInk(44, 50, 46);

// Draws the text twice: first in faint white 0.8 px lower, then in ink at the box itself, so the
// white shows only as a thin lip under the glyph edges. save and restore keep the font and pen
// from leaking into the caller's painter.
void printText(QPainter& p, const QRectF& box, const QString& text, int pixelSize,
               Qt::Alignment align = Qt::AlignCenter, bool bold = false)
{
    p.save();
    p.setFont(printFont(pixelSize, bold));
    // Screen print sits in the paint, so give it the faintest light lip below.
    p.setPen(withAlpha(Qt::white, 60));
    p.drawText(box.translated(0, 0.8), int(align), text);
    p.setPen(kInk);
    p.drawText(box, int(align), text);
    p.restore();
}

// --- hardware ----------------------------------------------------------------

void drawScrew(QPainter& p, QPointF c, double r, double slotDegrees)
{
    // The shadow falls down and right of the head, as all shadows on the panel do. The head
    // gradient is centred up and left of the middle and reaches 1.5 r, so the bright spot sits
    // upper left and the rim darkens towards the lower right.
    softShadow(p, ellipsePath(c, r, r), QPointF(1.5, 2.5), 2, 120);
    const auto head =
        withStops(QRadialGradient(c + QPointF(-r * 0.35, -r * 0.4), r * 1.5), {{0.0, QColor(246, 246, 240)},
                                                                               {0.35, QColor(190, 192, 188)},
                                                                               {0.8, QColor(118, 120, 118)},
                                                                               {1.0, QColor(70, 72, 70)}});
    p.setPen(QPen(QColor(60, 62, 60), 0.9));
    p.setBrush(head);
    p.drawEllipse(c, r, r);

    // The slot is drawn in a frame moved to the screw centre and rotated by slotDegrees, so one
    // rectangle 1.7 r long and 0.28 r high serves any angle; for r 7.5 that is 12.75 by 2.1 px.
    // The white copy 0.7 px lower, drawn first, leaves a lit lower lip.
    p.save();
    p.translate(c);
    p.rotate(slotDegrees);
    const QRectF slot(-r * 0.85, -r * 0.14, r * 1.7, r * 0.28);
    p.fillRect(slot.translated(0, 0.7), withAlpha(Qt::white, 110));
    p.fillRect(slot, QColor(48, 48, 46));
    p.restore();
}

// Draws a clockwise arc around c with an arrowhead at its end. The panel uses it around the two
// big knobs, sharing their centres, and r 57 clears their 45 px skirts.
void drawCurvedArrow(QPainter& p, QPointF c, double r)
{
    p.save();
    QPainterPath arc;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Starts at 148 degrees (upper left) and sweeps -108, which is clockwise on screen, ending at
    // 40 degrees (upper right). Flat caps end the line exactly where the head begins.
    arc.arcMoveTo(box, 148);
    arc.arcTo(box, 148, -108);
    p.strokePath(arc, QPen(kInk, 2.6, Qt::SolidLine, Qt::FlatCap));

    // Head at the clockwise end, along the tangent.
    const double a = qDegreesToRadians(40.0);
    // The arc's end point at 40 degrees; y is subtracted because screen y grows downwards. Moving
    // clockwise lowers the angle, and the derivative of (cos a, -sin a) as a falls is (sin a, cos
    // a), the tangent used here; the normal is that tangent turned a quarter.
    const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    const QPointF tangent(std::sin(a), std::cos(a)); // clockwise direction in screen space
    const QPointF normal(-tangent.y(), tangent.x());
    QPolygonF head;
    // A triangle whose point lies 9 px ahead along the tangent and whose base is 11 px across the
    // arc's end.
    head << tip + tangent * 9.0 << tip + normal * 5.5 << tip - normal * 5.5;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(head);
    p.restore();
}

// Builds the knob in layers from the outside in: two shadows, a near-black disc for the skirt's
// depth, the skirt and its knurl, a conical bevel ring, the body, a reflection, an index line and
// the white cap. Sizes are fixed: skirt radius 45, face 36, cap 20.
void drawBigKnob(QPainter& p, QPointF c)
{
    const double outer = 45;
    const double face = 36;
    const double cap = 20;

    softShadow(p, ellipsePath(c, outer + 1, outer + 1), QPointF(6, 8), 7, 170);
    softShadow(p, ellipsePath(c, outer, outer), QPointF(2, 3), 2, 160);

    // Depth of the skirt shows below right of the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 8, 9));
    // This disc is offset 1.5, 2.5 down-right and covered by the skirt disc drawn next, so only a
    // thin crescent of it shows at the lower right.
    p.drawEllipse(c + QPointF(1.5, 2.5), outer, outer);
    p.setBrush(QColor(30, 30, 32));
    p.drawEllipse(c, outer, outer);
    drawKnurlRing(p, c, face + 1, outer - 0.5, 84, 26, 70);

    // Bevel between skirt and face.
    const auto bevel = withStops(QConicalGradient(c, 135), {{0.0, QColor(150, 150, 152)},
                                                            {0.25, QColor(40, 40, 42)},
                                                            {0.5, QColor(12, 12, 12)},
                                                            {0.75, QColor(40, 40, 42)},
                                                            {1.0, QColor(150, 150, 152)}});
    // The bevel ring is 2.5 px wider than the face. The conical gradient starts light at 135
    // degrees (upper left) and is darkest opposite, so the bevel is lit from the same side as the
    // rest.
    p.setBrush(bevel);
    p.drawEllipse(c, face + 2.5, face + 2.5);

    const auto body = withStops(
        QRadialGradient(c + QPointF(-14, -16), face * 1.7),
        {{0.0, QColor(92, 94, 98)}, {0.3, QColor(40, 40, 43)}, {0.75, QColor(16, 16, 17)}, {1.0, QColor(6, 6, 6)}});
    p.setBrush(body);
    p.drawEllipse(c, face, face);

    // Glossy reflection of a window on the upper left of the face.
    QPainterPath crescent =
        ellipsePath(c, face - 3, face - 3).subtracted(ellipsePath(c + QPointF(6, 7), face - 2, face - 2));
    // The crescent is the face disc minus a slightly larger disc shifted 6, 7 down-right, leaving
    // a sliver along the upper-left rim. The sheen fades from white at alpha 150 at the face's
    // upper-left corner to nothing at the centre.
    const auto sheen = withStops(QLinearGradient(c + QPointF(-face, -face), c),
                                 {{0.0, withAlpha(Qt::white, 150)}, {1.0, withAlpha(Qt::white, 0)}});
    p.fillPath(crescent, sheen);

    // Printed index line on the body.
    const double a = qDegreesToRadians(-115.0);
    // At -115 degrees, with screen y downwards, the line points up and a little left. It runs from
    // radius 24, just clear of the cap, to 31, 5 px inside the face edge, and round caps soften
    // both ends.
    p.setPen(QPen(QColor(235, 235, 228), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(std::cos(a) * (cap + 4), std::sin(a) * (cap + 4)),
               c + QPointF(std::cos(a) * (face - 5), std::sin(a) * (face - 5)));

    // White cap, slightly domed.
    softShadow(p, ellipsePath(c, cap, cap), QPointF(2, 3), 2, 200, Qt::black);
    const auto capShade = withStops(QRadialGradient(c + QPointF(-6, -7), cap * 1.6), {{0.0, QColor(255, 255, 253)},
                                                                                      {0.35, QColor(240, 239, 232)},
                                                                                      {0.8, QColor(200, 199, 190)},
                                                                                      {1.0, QColor(150, 149, 142)}});
    p.setPen(QPen(QColor(120, 120, 114), 1.0));
    p.setBrush(capShade);
    p.drawEllipse(c, cap, cap);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 220));
    p.drawEllipse(c + QPointF(-7, -8), 4.5, 3.0);
}

// A three-position bat switch in a plastic housing, lever at rest in the
// middle and pointing at the camera.
void drawLeverSwitch(QPainter& p, QPointF pivot, double marksX)
{
    // The housing is 30 by 62 centred on the pivot and the dark slot inside it is 9 by 46. The
    // three printed positions sit 22 px apart, so the outer marks at pivot ±22 line up with the
    // slot's ends at ±23.
    const QRectF housing(pivot.x() - 15, pivot.y() - 31, 30, 62);
    const auto shell = withStops(QLinearGradient(housing.topLeft(), housing.bottomRight()),
                                 {{0.0, QColor(86, 88, 90)}, {0.25, QColor(42, 43, 45)}, {1.0, QColor(14, 14, 15)}});
    drawShadedBlock(p, housing, 5, QPointF(4, 6), 4, shell, QColor(8, 8, 8));
    p.setPen(QPen(withAlpha(Qt::white, 70), 1.0));
    p.drawLine(housing.topLeft() + QPointF(4, 1.2), housing.topRight() + QPointF(-4, 1.2));

    const QRectF slot(pivot.x() - 4.5, pivot.y() - 23, 9, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(4, 4, 4));
    p.drawRoundedRect(slot, 4, 4);
    p.setPen(QPen(withAlpha(Qt::white, 45), 1.0));
    p.drawLine(slot.bottomLeft() + QPointF(2, 0.6), slot.bottomRight() + QPointF(-2, 0.6));

    // The bat: a short chrome stem with a ball tip, foreshortened.
    QPainterPath stem;
    // The stem is a trapezoid from 2 px above the pivot to 7 px below it, widening and leaning
    // right as it comes towards the camera. The ball at pivot + (1.5, 9) covers its lower end. The
    // shadow is cast from the union of stem and ball, so a single soft shadow covers both.
    stem.moveTo(pivot + QPointF(-4, -2));
    stem.lineTo(pivot + QPointF(4, -2));
    stem.lineTo(pivot + QPointF(5.5, 7));
    stem.lineTo(pivot + QPointF(-2.5, 7));
    stem.closeSubpath();
    const QPointF tip = pivot + QPointF(1.5, 9);
    QPainterPath bat = stem.united(ellipsePath(tip, 8.5, 8.0));
    softShadow(p, bat, QPointF(5, 7), 3, 170);
    p.fillPath(stem, uprightCylinder(pivot.x() - 4, pivot.x() + 6, QColor(170, 172, 175), 0.8));
    const auto ball = withStops(QRadialGradient(tip + QPointF(-2.5, -3), 9.5), {{0.0, QColor(255, 255, 255)},
                                                                                {0.3, QColor(210, 212, 215)},
                                                                                {0.8, QColor(110, 112, 116)},
                                                                                {1.0, QColor(50, 50, 52)}});
    p.setPen(QPen(QColor(40, 40, 42), 0.8));
    p.setBrush(ball);
    p.drawEllipse(tip, 8.5, 8.0);

    // Positions printed left of the housing, with ticks pointing at them.
    const QString marks[] = {QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("\u2212")};
    // i = 0, 1, 2 give offsets -22, 0 and +22, so plus is at the top, zero level with the pivot
    // and minus at the bottom. Each mark is centred in a 16 px box on marksX, and its tick runs
    // from that box's right side to 2 px short of the housing. For marksX 113 and pivot x 150 the
    // tick spans x 121 to 133.
    for (int i = 0; i < 3; ++i) {
        const double y = pivot.y() + (i - 1) * 22.0;
        printText(p, QRectF(marksX - 8, y - 10, 16, 20), marks[i], 17, Qt::AlignCenter, true);
        p.setPen(QPen(kInk, 1.4));
        p.drawLine(QPointF(marksX + 8, y), QPointF(housing.left() - 2, y));
    }
}

// Toggle with its bat pointing up, mounted by a chrome nut.
void drawToggleSwitch(QPainter& p, QPointF c)
{
    // The nut's six corners sit at 30 + 60 i degrees on radius 12. That puts corners straight
    // above and below the centre and flat sides to the left and right. A dark 6.5 px hole in the
    // middle takes the bat.
    softShadow(p, ellipsePath(c, 12, 12), QPointF(3, 4), 3, 150);
    QPolygonF nut;
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(60.0 * i + 30);
        nut << c + QPointF(12 * std::cos(a), 12 * std::sin(a));
    }
    const auto nutShade =
        withStops(QLinearGradient(c + QPointF(-12, -12), c + QPointF(12, 12)),
                  {{0.0, QColor(240, 240, 236)}, {0.5, QColor(160, 162, 160)}, {1.0, QColor(80, 82, 80)}});
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(nutShade);
    p.drawPolygon(nut);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(c, 6.5, 6.5);

    QPainterPath bat;
    // The bat runs from 2 px below the centre up to a rounded tip about 22 px above it, narrowing
    // from 8 px wide to 6 px. The small pale ellipse at its tip is the light on the rounded end.
    bat.moveTo(c + QPointF(-4, 2));
    bat.lineTo(c + QPointF(-3, -20));
    bat.quadTo(c + QPointF(0, -24), c + QPointF(3, -20));
    bat.lineTo(c + QPointF(4, 2));
    bat.closeSubpath();
    softShadow(p, bat, QPointF(4, 5), 2, 160);
    p.fillPath(bat, uprightCylinder(c.x() - 4, c.x() + 4, QColor(175, 177, 180), 0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 236, 238));
    p.drawEllipse(c + QPointF(0, -20), 3, 1.6);
}

// Layers from outside in: a chrome nut of radius r + 5, knurled between r + 1.5 and r + 4.6, then
// the insulator of radius r, a hole of 0.55 r, and three gold pins on a circle of 0.3 r. With r 14
// the pins are 4.2 px out, well inside the 7.7 px hole.
void drawRoundSocket(QPainter& p, QPointF c, double r)
{
    softShadow(p, ellipsePath(c, r + 5, r + 5), QPointF(3, 4), 3, 150);
    // Chrome mounting nut, knurled.
    const auto ring =
        withStops(QRadialGradient(c + QPointF(-r * 0.5, -r * 0.6), r * 2.2),
                  {{0.0, QColor(240, 240, 236)}, {0.5, QColor(150, 152, 150)}, {1.0, QColor(70, 72, 70)}});
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(ring);
    p.drawEllipse(c, r + 5, r + 5);
    drawKnurlRing(p, c, r + 1.5, r + 4.6, 48, 110, 120);
    // Black insulator with its contact pins.
    const auto insulator = withStops(QRadialGradient(c + QPointF(-3, -4), r * 1.3),
                                     {{0.0, QColor(58, 58, 60)}, {1.0, QColor(10, 10, 10)}});
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(insulator);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(2, 2, 2));
    p.drawEllipse(c, r * 0.55, r * 0.55);
    // Angles 90, 210 and 330 degrees, with y downwards, put one pin straight below the centre and
    // the other two up-left and up-right.
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(90.0 + 120.0 * i);
        const QPointF pin = c + QPointF(std::cos(a) * r * 0.3, std::sin(a) * r * 0.3);
        const auto gold = withStops(QRadialGradient(pin + QPointF(-0.8, -0.8), 2.6),
                                    {{0.0, QColor(255, 240, 180)}, {1.0, QColor(150, 120, 50)}});
        p.setBrush(gold);
        p.drawEllipse(pin, 2.2, 2.2);
    }
    p.setPen(QPen(withAlpha(Qt::white, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, so this is the arc from 30 to 150 degrees, a faint
    // highlight across the top of the insulator.
    p.drawArc(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * r - 2, 2 * r - 2), 30 * 16, 120 * 16);
}

// The shell comes from drawShadedBlock and the recess is inset 6 px, 23 by 23 for the 35 px box
// the panel uses. A gold contact of radius 5 with a 2.2 px hole sits at the centre, with a rivet
// 3.5 px in from each corner.
void drawSquareSocket(QPainter& p, const QRectF& box)
{
    const auto shell = withStops(QLinearGradient(box.topLeft(), box.bottomRight()),
                                 {{0.0, QColor(80, 82, 84)}, {0.3, QColor(34, 35, 36)}, {1.0, QColor(12, 12, 12)}});
    drawShadedBlock(p, box, 4, QPointF(3, 4), 3, shell, QColor(6, 6, 6));
    const QRectF inner = box.adjusted(6, 6, -6, -6);
    p.setPen(QPen(withAlpha(Qt::white, 50), 1.0));
    p.setBrush(QColor(10, 10, 10));
    p.drawRoundedRect(inner, 2, 2);
    const QPointF c = box.center();
    const auto contact =
        withStops(QRadialGradient(c + QPointF(-2, -2), 7), {{0.0, QColor(250, 235, 180)}, {1.0, QColor(120, 95, 40)}});
    p.setPen(Qt::NoPen);
    p.setBrush(contact);
    p.drawEllipse(c, 5, 5);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(c, 2.2, 2.2);
    for (QPointF corner : {box.topLeft() + QPointF(3.5, 3.5), box.topRight() + QPointF(-3.5, 3.5),
                           box.bottomLeft() + QPointF(3.5, -3.5), box.bottomRight() + QPointF(-3.5, -3.5)}) {
        p.setBrush(QColor(150, 150, 148));
        p.drawEllipse(corner, 1.6, 1.6);
    }
}

// Three rings from outside in: a chrome bezel of radius 20, a near-black gap of 15.5 and the red
// dome of 14. The dome is moved half a pixel up-left, so the gap shows slightly wider at the lower
// right. A white ellipse up-left and a faint pink one lower right finish the dome.
void drawRedButton(QPainter& p, QPointF c)
{
    softShadow(p, ellipsePath(c, 21, 21), QPointF(4, 6), 4, 160);
    const auto bezel =
        withStops(QRadialGradient(c + QPointF(-8, -9), 34),
                  {{0.0, QColor(250, 250, 246)}, {0.45, QColor(160, 162, 160)}, {1.0, QColor(60, 62, 60)}});
    p.setPen(QPen(QColor(50, 50, 50), 0.9));
    p.setBrush(bezel);
    p.drawEllipse(c, 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 4, 4));
    p.drawEllipse(c, 15.5, 15.5);
    const auto dome = withStops(QRadialGradient(c + QPointF(-5, -6), 20), {{0.0, QColor(255, 150, 135)},
                                                                           {0.25, QColor(232, 40, 32)},
                                                                           {0.75, QColor(160, 10, 8)},
                                                                           {1.0, QColor(90, 0, 0)}});
    p.setBrush(dome);
    p.drawEllipse(c + QPointF(-0.5, -0.5), 14, 14);
    p.setBrush(withAlpha(Qt::white, 200));
    p.drawEllipse(c + QPointF(-5.5, -6.5), 4.5, 2.8);
    p.setBrush(withAlpha(QColor(255, 120, 110), 90));
    p.drawEllipse(c + QPointF(5, 7), 5, 2.5);
}

// cableOut must point at a path. The function stores the cable's centre line there, and drawPanel
// strokes that line at the same 13 px with flat caps to add the cable to the cutout silhouette.
void drawPlugAndCable(QPainter& p, QPointF c, QPainterPath* cableOut)
{
    // The cable leaves the plug towards the camera, bends right past the
    // label and hangs down out of the picture.
    QPainterPath cable;
    // Points are relative to c, and the last one is 175 px below it. With the panel's c of (592,
    // 700) the cable ends at y 875, past the 846 pixel bottom edge, so no end cap ever shows.
    cable.moveTo(c + QPointF(4, 6));
    cable.cubicTo(c + QPointF(30, 14), c + QPointF(50, 28), c + QPointF(52, 60));
    cable.cubicTo(c + QPointF(54, 90), c + QPointF(55, 120), c + QPointF(58, 175));
    *cableOut = cable;

    QPainterPathStroker stroker;
    stroker.setWidth(13);
    stroker.setCapStyle(Qt::FlatCap);
    const QPainterPath body = stroker.createStroke(cable);
    softShadow(p, body, QPointF(6, 6), 5, 170);
    // The cable is one 13 px dark stroke plus two thin, faint strokes moved up-left by a couple of
    // pixels for a sheen on its upper-left side. The plug is painted afterwards, hiding where the
    // cable starts at 4, 6 from its centre, inside the 19 px ring.
    p.strokePath(cable, QPen(QColor(14, 14, 15), 13, Qt::SolidLine, Qt::FlatCap));
    p.strokePath(cable.translated(-2.4, -0.6),
                 QPen(withAlpha(QColor(150, 150, 155), 70), 3, Qt::SolidLine, Qt::FlatCap));
    p.strokePath(cable.translated(-1.6, -0.4),
                 QPen(withAlpha(QColor(220, 220, 225), 60), 1.2, Qt::SolidLine, Qt::FlatCap));

    // Plug: a knurled coupling ring and a rubber boot.
    softShadow(p, ellipsePath(c, 20, 20), QPointF(4, 6), 4, 170);
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    const auto ring =
        withStops(QRadialGradient(c + QPointF(-8, -9), 36),
                  {{0.0, QColor(235, 235, 232)}, {0.5, QColor(140, 142, 140)}, {1.0, QColor(60, 60, 60)}});
    p.setBrush(ring);
    p.drawEllipse(c, 19, 19);
    drawKnurlRing(p, c, 13, 18.5, 56, 100, 130);
    const auto boot = withStops(QRadialGradient(c + QPointF(-4, -5), 18),
                                {{0.0, QColor(80, 80, 84)}, {0.5, QColor(30, 30, 32)}, {1.0, QColor(10, 10, 10)}});
    p.setBrush(boot);
    p.setPen(QPen(QColor(5, 5, 5), 1.0));
    p.drawEllipse(c, 12.5, 12.5);
    p.setPen(QPen(withAlpha(Qt::white, 40), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(0.5, 1), 8, 8);
}

// --- the photograph ----------------------------------------------------------

// Coarse mottling plus fine grain, like powder-coated sheet metal.
void texturePanel(QImage& image, const QImage& areaMask, Rng& rng)
{
    // Coarse noise is a grid of random values every 9 px, interpolated bilinearly. gw and gh add 2
    // so gx + 1 and gy + 1 stay inside the grid even for the last pixel: for the 1020 px panel gw
    // is 115, and x 1019 gives gx 113, reading cells 113 and 114.
    const int cell = 9;
    const int gw = image.width() / cell + 2;
    const int gh = image.height() / cell + 2;
    std::vector<double> grid(std::size_t(gw * gh));
    // The whole grid is filled first, in memory order, so the coarse pattern takes the first gw·gh
    // values from the shared generator.
    for (double& v : grid)
        v = rng.signedUnit();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* maskLine = areaMask.constScanLine(y);
        const double fy = double(y) / cell;
        const int gy = int(fy);
        const double ty = fy - gy;
        for (int x = 0; x < image.width(); ++x) {
            // For example, x 13 gives fx 1.444, gx 1 and tx 0.444, so along the row the value is
            // 56 % of cell 1 and 44 % of cell 2. The two rows are then mixed the same way by ty.
            const double fx = double(x) / cell;
            const int gx = int(fx);
            const double tx = fx - gx;
            const double coarse =
                (grid[std::size_t(gy * gw + gx)] * (1 - tx) + grid[std::size_t(gy * gw + gx + 1)] * tx) * (1 - ty)
                + (grid[std::size_t((gy + 1) * gw + gx)] * (1 - tx) + grid[std::size_t((gy + 1) * gw + gx + 1)] * tx)
                      * ty;
            // The fine value is drawn before the mask test, so every pixel takes exactly one value
            // whatever the mask. The stream, and with it the dust and grain later drawn from the
            // same generator, therefore does not depend on the panel's shape.
            const double fine = rng.signedUnit();
            if (maskLine[x] == 0)
                continue;
            // Coarse counts 2.6 per unit and fine 3.2, scaled by mask coverage, so pixels only
            // partly on the panel get a proportionally weaker change. The same delta goes to all
            // three channels, lightening or darkening without shifting hue, and alpha is kept.
            const int delta = int(std::lround((coarse * 2.6 + fine * 3.2) * maskLine[x] / 255.0));
            const QRgb px = line[x];
            line[x] = qRgba(clampByte(qRed(px) + delta), clampByte(qGreen(px) + delta), clampByte(qBlue(px) + delta),
                            qAlpha(px));
        }
    }
}

// Sensor grain over the whole object, a touch stronger in the shadows.
void addGrain(QImage& image, Rng& rng)
{
    // Each pixel takes two values from the generator whatever its colour, so the number of values
    // drawn depends only on the image size.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            // Integer luma weights red 3, green 6 and blue 1 tenths. Amplitude runs from 1.6 at
            // white to 3.0 at black; a pixel of luma 51, for instance, gets 1.6 + 1.4 × 0.8 =
            // 2.72.
            const int luma = (qRed(px) * 3 + qGreen(px) * 6 + qBlue(px)) / 10;
            const double amplitude = 1.6 + 1.4 * (1.0 - luma / 255.0);
            const int d = int(std::lround(rng.signedUnit() * amplitude));
            // dc pushes red and blue apart by the same amount and leaves green alone, adding a
            // faint colour noise on top of the brightness noise d.
            const int dc = int(std::lround(rng.signedUnit() * 0.8));
            line[x] = qRgba(clampByte(qRed(px) + d + dc), clampByte(qGreen(px) + d), clampByte(qBlue(px) + d - dc),
                            qAlpha(px));
        }
    }
}

// All parts are centred on x 812. The glass wall runs from y 80 to 346, the centre of its lower
// rim, which equals the lower plate's top centre, so the glass stands in that plate. The top
// plate's lower edge is centred at y 78 with half-height 15 and reaches down to 93, hiding the
// glass's flat top.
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

    // The wall is a rectangle 2·glassRx wide, closed below by the rim ellipse. The top is left
    // flat because the lid covers it.
    QPainterPath glass() const
    {
        QPainterPath wall;
        wall.addRect(QRectF(cx - glassRx, glassTop, 2 * glassRx, glassBottom - glassTop));
        return wall.united(ellipsePath(QPointF(cx, glassBottom), glassRx, glassRy));
    }

    // The union of all five parts. drawPanel adds it to the cutout silhouette, which matters
    // because the inlet cap near y 25 rises above the case top at y 90.
    QPainterPath outline() const
    {
        return base.outline()
            .united(lowerPlate.outline())
            .united(glass())
            .united(topPlate.outline())
            .united(inletCap.outline());
    }
};

// What lies behind a thin-walled glass cylinder, as the camera sees it: hardly
// moved in the middle, squeezed and dimmed where the walls turn edge-on.
void seeThroughGlass(QImage& image, const ChamberGeometry& g)
{
    // Copies the glass's bounding box before writing, so every sample reads the scene as it was
    // before this pass. Writing in place would feed already bent pixels back into the lookup.
    const QRect box = g.glass().boundingRect().toAlignedRect();
    const QImage behind = image.copy(box);
    const QImage glassMask = maskOf({g.glass()}, image.size());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* m = glassMask.constScanLine(y);
        const auto* src = reinterpret_cast<const QRgb*>(behind.constScanLine(y - box.top()));
        for (int x = box.left(); x <= box.right(); ++x) {
            if (m[x] == 0)
                continue;
            // u is the pixel centre's place across the glass: -1 at the left wall, 1 at the right.
            // bend maps it to where the scene is sampled: 0.5 reads from about 0.488, and 1 reads
            // from 0.94, so the view is pulled in towards the walls.
            const double u = std::clamp((x + 0.5 - g.cx) / g.glassRx, -1.0, 1.0);
            const double bend = u * (0.97 + 0.03 * u * u) - 0.06 * std::pow(std::abs(u), 7) * (u < 0 ? -1 : 1);
            // Converts back from the normalised position to a source column inside the copied box;
            // the 0.5 undoes the pixel-centre offset. Neighbouring columns x0 and x1 are clamped
            // into the copy and mixed by the fraction t.
            const double sx = g.cx + bend * g.glassRx - 0.5 - box.left();
            const int x0 = std::clamp(int(std::floor(sx)), 0, box.width() - 1);
            const int x1 = std::min(x0 + 1, box.width() - 1);
            const double t = std::clamp(sx - std::floor(sx), 0.0, 1.0);
            const QRgb a = src[x0];
            const QRgb b = src[x1];
            // Dimming stays at 0.90 over most of the glass and drops only near the walls, as |u|
            // to the tenth power. At u 0.9 it is 0.90 - 0.40 × 0.35 ≈ 0.76, and at the wall 0.50.
            // Red is cut to 95 % and blue to 98 %, tinting the view green.
            const double edge = std::pow(std::abs(u), 10);
            const double dim = 0.90 - 0.40 * edge;
            auto channel = [&](int ca, int cb, double tint) { return (ca * (1 - t) + cb * t) * dim * tint; };
            const double r = channel(qRed(a), qRed(b), 0.95);
            const double gg = channel(qGreen(a), qGreen(b), 1.0);
            const double bb = channel(qBlue(a), qBlue(b), 0.98);
            // k is the glass mask's coverage, so antialiased edge pixels blend the bent view with
            // what was already there. Pixels are written back opaque.
            const double k = m[x] / 255.0;
            const QRgb old = line[x];
            line[x] = qRgb(clampByte(int(std::lround(qRed(old) * (1 - k) + r * k))),
                           clampByte(int(std::lround(qGreen(old) * (1 - k) + gg * k))),
                           clampByte(int(std::lround(qBlue(old) * (1 - k) + bb * k))));
        }
    }
}

// A bar from top to bottom, width px wide and centred on x, shaded in off-white as an upright
// cylinder.
void drawInsulatorPost(QPainter& p, double x, double top, double bottom, double width)
{
    p.fillRect(QRectF(x - width / 2, top, width, bottom - top),
               uprightCylinder(x - width / 2, x + width / 2, QColor(225, 222, 210), 0.7));
}

// Draws all shadows first, then the base and lower plate, bends the scene behind the glass, paints
// everything seen inside it clipped to the glass, and then draws the rim, lid, lid screws and
// inlet cap on top. It ends and restarts p, so p must be painting on image. It comes back with
// antialiasing and smooth transforms set and all other painter state at defaults.
void drawChamber(QPainter& p, QImage& image, const ChamberGeometry& g)
{
    const double cx = g.cx;
    // The heavy parts throw a dark shadow, the glass only a faint one.
    softShadow(p, g.base.outline().united(g.lowerPlate.outline()), QPointF(9, 11), 8, 190);
    softShadow(p, g.glass(), QPointF(12, 12), 10, 55);
    softShadow(p, g.topPlate.outline().united(g.inletCap.outline()), QPointF(12, 14), 10, 150);

    drawDisc(p, g.base, QColor(44, 44, 46), QColor(56, 56, 58), 0.25);
    drawDisc(p, g.lowerPlate, QColor(170, 172, 172), QColor(196, 198, 196), 0.6);

    // Flush the painter before reading pixels back for the glass.
    p.end();
    // seeThroughGlass reads and writes the image's pixels directly, between the painter's end and
    // begin.
    seeThroughGlass(image, g);
    // begin starts from default painter settings, which is why both render hints are set again.
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The save here and the restore after the glint bracket the glass clip, so the rim and lid
    // drawn later are not clipped.
    p.save();
    p.setClipPath(g.glass());

    // Dimmer inside: the glass and the plates keep room light out.
    const auto hush =
        withStops(QLinearGradient(0, g.glassTop, 0, g.glassBottom), {{0.0, withAlpha(QColor(10, 20, 16), 90)},
                                                                     {0.15, withAlpha(QColor(10, 20, 16), 30)},
                                                                     {1.0, withAlpha(QColor(10, 20, 16), 10)}});
    // The veil is darkest at the top of the interior (alpha 90) and lightest at the bottom (alpha
    // 10), over whatever seeThroughGlass left.
    p.fillRect(g.glass().boundingRect(), hush);

    // Electrodes on white insulating posts, the upper one hanging from the lid.
    const Disc upper{{cx, 152}, 104, 9.5, 12};
    const Disc lower{{cx, 262}, 104, 9.5, 12};
    for (double dx : {-72.0, 72.0}) {
        drawInsulatorPost(p, cx + dx, 93, upper.centre.y() + 4, 10);
        drawInsulatorPost(p, cx + dx, lower.centre.y() + lower.thickness, g.lowerPlate.centre.y() + 4, 10);
    }
    // Oil inlet tube down the middle.
    p.fillRect(QRectF(cx - 3, 90, 6, upper.centre.y() - 88),
               uprightCylinder(cx - 3, cx + 3, QColor(180, 182, 184), 0.9));
    // The inlet tube just drawn runs from y 90 to 154, 2 px into the upper electrode's face, which
    // is then drawn over it.
    const QColor brass(196, 160, 92);
    drawDisc(p, lower, brass.darker(110), brass, 0.55);
    drawDisc(p, upper, brass.darker(110), brass, 0.55);

    // Lamp on its post at the left, shining across the gap between the plates.
    const QPointF bulb(cx - 106, 214);
    // The lamp sits at x 706, 106 px left of the axis, on its own post from y 222 down into the
    // lower plate. The dark housing spans x 672 to 702 and the bright end x 700 to 705, both
    // shaded as cylinders lying across their height.
    drawInsulatorPost(p, cx - 126, 222, g.lowerPlate.centre.y() + 2, 8);
    p.fillRect(QRectF(cx - 140, 204, 30, 20), lyingCylinder(204, 224, QColor(40, 40, 42), 0.5));
    p.fillRect(QRectF(cx - 112, 206, 5, 16), lyingCylinder(206, 222, QColor(190, 170, 120), 0.8));
    // The beam widens from 12 px at the bulb to the gap between the electrodes at x 932, where it
    // runs from 8 px below the upper disc (y 172) to 8 px above the lower one (y 254).
    QPolygonF beam;
    beam << bulb + QPointF(0, -6) << QPointF(cx + 120, upper.centre.y() + upper.thickness + 8)
         << QPointF(cx + 120, lower.centre.y() - 8) << bulb + QPointF(0, 6);
    QPainterPath beamPath;
    beamPath.addPolygon(beam);
    beamPath.closeSubpath();
    // Haze in the beam: brightest near the lamp, fading across the gap.
    for (int i = 0; i < 4; ++i) {
        // Each pass clips the beam to a box starting at the bulb and 60, 120, 180 or 240 px wide,
        // then paints it as a light-coloured soft shadow. The first 60 px get four coats and the
        // far end only one, so the haze fades with distance.
        QPainterPath part = beamPath.intersected(roundedRectPath(QRectF(bulb.x(), 140, 60.0 * (i + 1), 160), 0));
        softShadow(p, part, QPointF(0, 0), 5, 40, QColor(255, 246, 215));
    }
    p.setPen(Qt::NoPen);
    // The glow has radius 60 around a point 4 px right of the bulb, going from opaque white at its
    // centre to clear at its edge.
    const auto glow = withStops(QRadialGradient(bulb + QPointF(4, 0), 60), {{0.0, QColor(255, 255, 240, 255)},
                                                                            {0.12, QColor(255, 246, 205, 220)},
                                                                            {0.4, QColor(255, 230, 170, 70)},
                                                                            {1.0, QColor(255, 220, 150, 0)}});
    p.setBrush(glow);
    p.drawEllipse(bulb + QPointF(4, 0), 60, 60);
    // The glass itself: edge-on walls, the shade under the lid, and the
    // long reflections of the room lights.
    const auto walls =
        withStops(QLinearGradient(cx - g.glassRx, 0, cx + g.glassRx, 0), {{0.00, QColor(40, 70, 60, 200)},
                                                                          {0.03, QColor(120, 150, 140, 90)},
                                                                          {0.07, QColor(200, 220, 215, 20)},
                                                                          {0.93, QColor(200, 220, 215, 20)},
                                                                          {0.97, QColor(110, 140, 130, 100)},
                                                                          {1.00, QColor(30, 55, 45, 210)}});
    p.fillRect(g.glass().boundingRect(), walls);

    struct Streak
    {
        double u;
        double halfWidth;
        int alpha;
    };
    // Each streak's centre u and half-width are in units of glassRx from the axis. The first runs
    // from 812 - 0.835 × 142 ≈ 693.4 to 812 - 0.765 × 142 ≈ 703.4, about 10 px wide. All streaks
    // run from 22 px below the glass top to 8 px above its bottom.
    const Streak streaks[] = {{-0.80, 0.035, 210}, {-0.66, 0.10, 70}, {-0.40, 0.018, 90},
                              {0.52, 0.05, 50},    {0.84, 0.03, 150}, {0.90, 0.012, 200}};
    for (const Streak& s : streaks) {
        const double x0 = cx + (s.u - s.halfWidth) * g.glassRx;
        const double x1 = cx + (s.u + s.halfWidth) * g.glassRx;
        const auto across = withStops(
            QLinearGradient(x0, 0, x1, 0),
            {{0.0, QColor(255, 255, 255, 0)}, {0.5, QColor(255, 255, 255, s.alpha)}, {1.0, QColor(255, 255, 255, 0)}});
        p.fillRect(QRectF(x0, g.glassTop + 22, x1 - x0, g.glassBottom - g.glassTop - 30), across);
    }
    // Streaks fade out towards the rims.
    const auto rimShade = withStops(QLinearGradient(0, g.glassTop, 0, g.glassTop + 48),
                                    {{0.0, QColor(20, 30, 25, 150)}, {1.0, QColor(20, 30, 25, 0)}});
    // This shade covers the top 48 px of the glass, dark at the top and clear at its lower end.
    p.fillRect(QRectF(cx - g.glassRx, g.glassTop, 2 * g.glassRx, 48), rimShade);
    // Glint of the lamp on the far wall.
    const auto glint = withStops(QRadialGradient(QPointF(cx + 124, 214), 16),
                                 {{0.0, QColor(255, 250, 225, 170)}, {1.0, QColor(255, 250, 225, 0)}});
    p.setBrush(glint);
    // The glint sits at x 936, 18 px inside the right wall at the lamp's height. It is an upright
    // 16 by 52 ellipse, and its radial gradient reaches clear at 16 px.
    p.drawEllipse(QPointF(cx + 124, 214), 8, 26);
    // Removes the glass clip; everything after this may overlap the glass edges.
    p.restore();

    // Lower rim of the cylinder where it stands in its groove.
    const QRectF rimBox(cx - g.glassRx, g.glassBottom - g.glassRy, 2 * g.glassRx, 2 * g.glassRy);
    QPainterPath frontRim;
    frontRim.arcMoveTo(rimBox, 180);
    frontRim.arcTo(rimBox, 180, 180);
    p.strokePath(frontRim.translated(0, 1.5), QPen(QColor(30, 40, 35, 160), 2.0));
    p.strokePath(frontRim, QPen(QColor(235, 245, 240, 200), 1.3));
    QPainterPath backRim;
    backRim.arcMoveTo(rimBox, 0);
    backRim.arcTo(rimBox, 0, 180);
    p.strokePath(backRim, QPen(QColor(235, 245, 240, 70), 1.0));

    // The lid is drawn after the glass so its lower edge covers the glass top.
    drawDisc(p, g.topPlate, QColor(168, 170, 170), QColor(200, 202, 200), 0.65);
    // Four cap screws on the lid.
    for (double a : {200.0, 250.0, 290.0, 340.0}) {
        // Angles 200 to 340, with y taken as the centre minus the sine term, put all four screws
        // on the near half of the lid at 80 % of its radii. For example, 250 degrees lands at x
        // 812 - 43.2 = 768.8, y 56 + 11.3 = 67.3. The heads are flattened ellipses, foreshortened
        // like the lid.
        const double rad = qDegreesToRadians(a);
        const QPointF at(cx + 0.8 * g.topPlate.rx * std::cos(rad),
                         g.topPlate.centre.y() - 0.8 * g.topPlate.ry * std::sin(rad));
        const auto head = withStops(QRadialGradient(at + QPointF(-1.2, -1), 4.5),
                                    {{0.0, QColor(250, 250, 248)}, {1.0, QColor(90, 92, 90)}});
        p.setPen(QPen(QColor(60, 60, 60), 0.6));
        p.setBrush(head);
        p.drawEllipse(at, 4.2, 2.6);
        p.setPen(QPen(QColor(50, 50, 50), 1.0));
        p.drawLine(at + QPointF(-2.5, 0), at + QPointF(2.5, 0));
    }
    softShadow(p, g.inletCap.outline(), QPointF(5, 3), 3, 140);
    drawDisc(p, g.inletCap, QColor(40, 40, 42), QColor(70, 70, 72), 0.35);
    // Knurl on the cap's side.
    p.save();
    // Clipping to the outline minus the top face leaves only the side band and the bottom rim. The
    // vertical knurl lines, which overshoot by 5 px, therefore show only there. Line brightness
    // peaks at u -0.3, left of centre, and is zero from u 0.7 rightwards.
    p.setClipPath(g.inletCap.outline().subtracted(g.inletCap.top()));
    for (double x = cx - g.inletCap.rx + 2; x < cx + g.inletCap.rx; x += 3.0) {
        const double u = (x - cx) / g.inletCap.rx;
        p.setPen(QPen(withAlpha(Qt::white, int(40 * std::max(0.0, 1 - std::abs(u + 0.3)))), 1.0));
        p.drawLine(QPointF(x, g.inletCap.centre.y()), QPointF(x, g.inletCap.centre.y() + g.inletCap.thickness + 5));
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 8, 8));
    // A dark 12 by 3.6 ellipse on the centre of the cap's top face.
    p.drawEllipse(QPointF(cx, g.inletCap.centre.y()), 6, 1.8);
}

// A focusing knob seen from the side: its axis runs left-right.
void drawSideKnob(QPainter& p, const QRectF& body, const QColor& base)
{
    // The body is lit as a cylinder lying left-right, shaded across its height. Ribs every 3 px,
    // each a dark stripe plus a short light stripe on its upper third, make the knurl, and the
    // outline is stroked last.
    softShadow(p, roundedRectPath(body, 3), QPointF(5, 7), 4, 160);
    p.fillRect(body, lyingCylinder(body.top(), body.bottom(), base, 0.45));
    for (double x = body.left() + 1.5; x < body.right() - 1; x += 3.0) {
        p.fillRect(QRectF(x, body.top() + 1, 1.2, body.height() - 2), withAlpha(Qt::black, 90));
        p.fillRect(QRectF(x + 1.2, body.top() + 2, 0.8, body.height() * 0.35), withAlpha(Qt::white, 40));
    }
    p.setPen(QPen(withAlpha(Qt::black, 160), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, 3, 3);
}

void drawMicroscope(QPainter& p, std::vector<QPainterPath>& silhouette)
{
    // mx 782 sets the microscope's axis 30 px left of the chamber's axis at 812. The stacked parts
    // overlap each other by a few pixels so no gap shows between them: tube to 560 and block from
    // 555, block to 655 and lower tube from 652, tube to 732 and mount from 726, mount to 744 and
    // camera from 742.
    const double mx = 782;
    const QColor anodised(38, 39, 42);

    const QRectF upperTube(mx - 19, 418, 38, 142);
    const QRectF block(mx - 45, 555, 90, 100);
    const QRectF lowerTube(mx - 17, 652, 34, 80);
    const QRectF mount(mx - 30, 726, 60, 18);
    const QRectF camera(722, 742, 158, 130);

    QPainterPath column = roundedRectPath(upperTube, 2)
                              .united(roundedRectPath(block, 6))
                              .united(roundedRectPath(lowerTube, 2))
                              .united(roundedRectPath(mount, 2));
    // The column's and camera's shadows are cast before any part is filled, so every body lies on
    // top of every shadow.
    softShadow(p, column, QPointF(9, 10), 7, 170);
    softShadow(p, roundedRectPath(camera, 9), QPointF(10, 10), 9, 190);

    p.fillRect(upperTube, uprightCylinder(upperTube.left(), upperTube.right(), anodised, 0.35));
    // Chrome coupling under the chamber and a knurled clamp ring.
    const QRectF coupling(mx - 22, 418, 44, 12);
    p.fillRect(coupling, uprightCylinder(coupling.left(), coupling.right(), QColor(180, 182, 182), 0.8));
    // A 46 px clamp ring from y 470 to 486, ribbed every 2.6 px and lit along its top edge.
    const QRectF clamp(mx - 23, 470, 46, 16);
    p.fillRect(clamp, uprightCylinder(clamp.left(), clamp.right(), QColor(60, 60, 62), 0.4));
    for (double x = clamp.left() + 2; x < clamp.right() - 1; x += 2.6)
        p.fillRect(QRectF(x, clamp.top(), 1.0, clamp.height()), withAlpha(Qt::black, 110));
    p.setPen(QPen(withAlpha(Qt::white, 90), 1.0));
    p.drawLine(QPointF(clamp.left() + 3, clamp.top() + 0.5), QPointF(clamp.right() - 3, clamp.top() + 0.5));

    // Focusing block with the rack behind its slot.
    const auto blockShade = withStops(
        QLinearGradient(block.left(), 0, block.right(), 0),
        {{0.0, QColor(90, 92, 96)}, {0.15, QColor(66, 68, 72)}, {0.85, QColor(42, 43, 46)}, {1.0, QColor(20, 20, 22)}});
    p.setPen(QPen(QColor(14, 14, 15), 1.0));
    p.setBrush(blockShade);
    p.drawRoundedRect(block, 6, 6);
    p.setPen(QPen(withAlpha(Qt::white, 80), 1.0));
    p.drawLine(block.topLeft() + QPointF(6, 1.2), block.topRight() + QPointF(-6, 1.2));
    // A dark 10 px slot down the block's middle, 10 px in from its top and bottom, with light
    // teeth every 3 px inside it.
    p.fillRect(QRectF(mx - 5, block.top() + 10, 10, block.height() - 20), QColor(16, 16, 17));
    for (double y = block.top() + 12; y < block.bottom() - 11; y += 3.0)
        p.fillRect(QRectF(mx - 3.5, y, 7, 1.2), QColor(95, 95, 98));
    for (QPointF s : {block.topLeft() + QPointF(9, 9), block.topRight() + QPointF(-9, 9),
                      block.bottomLeft() + QPointF(9, -9), block.bottomRight() + QPointF(-9, -9)})
        drawScrew(p, s, 3.6, 30);

    // Axle and the coarse and fine knobs on both sides.
    const double axleY = 600;
    // The axle shows as two chrome stubs, one either side of the block (x 715 to 738 and 827 to
    // 849). Each side has a large coarse knob, 66 px tall, against the block and a smaller fine
    // knob, 38 px, outside it, all centred on y 600.
    p.fillRect(QRectF(715, axleY - 8, 23, 16), lyingCylinder(axleY - 8, axleY + 8, QColor(170, 172, 172), 0.8));
    p.fillRect(QRectF(827, axleY - 8, 22, 16), lyingCylinder(axleY - 8, axleY + 8, QColor(170, 172, 172), 0.8));
    drawSideKnob(p, QRectF(688, axleY - 33, 28, 66), QColor(36, 36, 38));
    drawSideKnob(p, QRectF(665, axleY - 19, 23, 38), QColor(36, 36, 38));
    drawSideKnob(p, QRectF(848, axleY - 33, 28, 66), QColor(36, 36, 38));
    drawSideKnob(p, QRectF(876, axleY - 19, 22, 38), QColor(36, 36, 38));

    p.fillRect(lowerTube, uprightCylinder(lowerTube.left(), lowerTube.right(), anodised, 0.35));
    p.fillRect(mount, uprightCylinder(mount.left(), mount.right(), QColor(176, 178, 178), 0.85));
    p.setPen(QPen(withAlpha(Qt::black, 120), 1.0));
    // The mount's grooves fall at y 730, 734, 738 and 742.
    for (double y = mount.top() + 4; y < mount.bottom(); y += 4)
        p.drawLine(QPointF(mount.left(), y), QPointF(mount.right(), y));

    // Camera body: a dark anodised box with bevelled edges.
    const auto face = withStops(QLinearGradient(camera.topLeft(), camera.bottomLeft()),
                                {{0.0, QColor(78, 80, 86)}, {0.08, QColor(56, 58, 63)}, {1.0, QColor(30, 31, 34)}});
    p.setPen(QPen(QColor(10, 10, 12), 1.2));
    p.setBrush(face);
    p.drawRoundedRect(camera, 9, 9);
    const auto sideLight =
        withStops(QLinearGradient(camera.left(), 0, camera.right(), 0), {{0.0, QColor(255, 255, 255, 60)},
                                                                         {0.04, QColor(255, 255, 255, 0)},
                                                                         {0.96, QColor(0, 0, 0, 0)},
                                                                         {1.0, QColor(0, 0, 0, 90)}});
    p.fillPath(roundedRectPath(camera, 9), sideLight);
    p.setPen(QPen(withAlpha(Qt::white, 90), 1.0));
    p.drawLine(camera.topLeft() + QPointF(9, 1.3), camera.topRight() + QPointF(-9, 1.3));
    // Cooling grooves and a status lamp.
    for (int i = 0; i < 5; ++i) {
        // Five grooves at y 790 to 826, each 2.2 px of dark with a 1 px light edge below it,
        // spanning the camera minus 20 px on each side.
        const double y = 790 + i * 9.0;
        p.fillRect(QRectF(camera.left() + 20, y, camera.width() - 40, 2.2), QColor(16, 16, 18));
        p.fillRect(QRectF(camera.left() + 20, y + 2.2, camera.width() - 40, 1.0), withAlpha(Qt::white, 35));
    }
    drawScrew(p, camera.topLeft() + QPointF(11, 11), 3.4, 60);
    drawScrew(p, camera.topRight() + QPointF(-11, 11), 3.4, 100);
    const auto led =
        withStops(QRadialGradient(QPointF(858, 762), 7),
                  {{0.0, QColor(210, 255, 200)}, {0.35, QColor(60, 220, 70)}, {1.0, QColor(60, 220, 70, 0)}});
    p.setPen(Qt::NoPen);
    p.setBrush(led);
    p.drawEllipse(QPointF(858, 762), 7, 7);

    // Only the camera and the column join the silhouette. The knobs and axle lie over the case,
    // which is already in it, while the camera reaches below the case bottom at 795.
    silhouette.push_back(roundedRectPath(camera, 9));
    silhouette.push_back(column);
}

// Draws a blank engraved plate and, below it, a dark display window, both at fixed places in the
// upper left of the panel.
void drawNamePlate(QPainter& p)
{
    // Engraved aluminium plate; the lines are left blank.
    const QRectF plate(84, 150, 328, 78);
    softShadow(p, roundedRectPath(plate, 4), QPointF(3, 4), 3, 120);
    const auto metal =
        withStops(QLinearGradient(plate.topLeft(), plate.bottomRight()),
                  {{0.0, QColor(226, 228, 224)}, {0.5, QColor(198, 200, 196)}, {1.0, QColor(176, 178, 174)}});
    p.setPen(QPen(QColor(120, 122, 118), 1.0));
    p.setBrush(metal);
    p.drawRoundedRect(plate, 4, 4);
    // The brushing uses its own generator with a fixed seed, so it takes nothing from the panel's
    // main stream and looks the same whatever is drawn before it. Each 1 px row takes two values:
    // the sign of the first picks white or black, and the size of the second raises the alpha
    // above 8.
    Rng brush(0x0b5e55ed);
    for (double y = plate.top() + 2; y < plate.bottom() - 2; y += 1.0)
        p.fillRect(
            QRectF(plate.left() + 2, y, plate.width() - 4, 1.0),
            withAlpha(brush.signedUnit() > 0 ? Qt::white : Qt::black, int(8 + 8 * std::abs(brush.signedUnit()))));
    // Two engraved lines centred on the plate, 220 px long at y 175 and 160 px long at y 205. Each
    // is a 3 px dark groove with a 1 px light lip under it.
    for (double y : {175.0, 205.0}) {
        const double half = y < 190 ? 110 : 80;
        p.fillRect(QRectF(plate.center().x() - half, y, 2 * half, 3), QColor(90, 92, 90));
        p.fillRect(QRectF(plate.center().x() - half, y + 3, 2 * half, 1), withAlpha(Qt::white, 120));
    }
    for (QPointF s : {plate.topLeft() + QPointF(9, 9), plate.topRight() + QPointF(-9, 9),
                      plate.bottomLeft() + QPointF(9, -9), plate.bottomRight() + QPointF(-9, -9)})
        drawScrew(p, s, 4, 20);

    // Display window in its black surround.
    const QRectF surround(84, 245, 328, 134);
    const auto bezelShade =
        withStops(QLinearGradient(surround.topLeft(), surround.bottomLeft()),
                  {{0.0, QColor(60, 60, 62)}, {0.1, QColor(28, 28, 30)}, {1.0, QColor(12, 12, 13)}});
    drawShadedBlock(p, surround, 6, QPointF(4, 5), 4, bezelShade, QColor(4, 4, 4));
    // The window is inset 16 px into its surround, 296 by 102. The pale slanted band is clipped to
    // the window so the reflection does not spill onto the frame.
    const QRectF window = surround.adjusted(16, 16, -16, -16);
    const auto glass = withStops(QLinearGradient(window.topLeft(), window.bottomRight()),
                                 {{0.0, QColor(30, 44, 40)}, {1.0, QColor(8, 14, 12)}});
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.setBrush(glass);
    p.drawRect(window);
    QPolygonF reflection;
    reflection << window.topLeft() + QPointF(30, 0) << window.topLeft() + QPointF(110, 0)
               << window.bottomLeft() + QPointF(40, 0) << window.bottomLeft() + QPointF(-10, 0);
    p.save();
    p.setClipRect(window);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawPolygon(reflection);
    p.restore();
}

// What separates a photograph from a drawing: light falling off across the
// scene, a lens that is not perfectly sharp, and a few specks of dust.
void photographicFinish(QImage& image, Rng& rng)
{
    const int w = image.width();
    const int h = image.height();
    // The blur reads from this untouched copy, so each output pixel is built from original
    // neighbours, not from ones already softened on this pass.
    const QImage sharp = image.copy();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* up = reinterpret_cast<const QRgb*>(sharp.constScanLine(std::max(0, y - 1)));
        const auto* mid = reinterpret_cast<const QRgb*>(sharp.constScanLine(y));
        const auto* down = reinterpret_cast<const QRgb*>(sharp.constScanLine(std::min(h - 1, y + 1)));
        for (int x = 0; x < w; ++x) {
            const int xl = std::max(0, x - 1), xr = std::min(w - 1, x + 1);
            // A 3×3 kernel weighted 1-2-1 by 1-2-1 (sum 16), with neighbours past the border
            // clamped to the edge pixel. The result keeps 55 % of the original value and adds 45 %
            // of the blurred one, a mild softening.
            auto soft = [&](int (*ch)(QRgb)) {
                const int sum = ch(up[xl]) + 2 * ch(up[x]) + ch(up[xr]) + 2 * ch(mid[xl]) + 4 * ch(mid[x])
                                + 2 * ch(mid[xr]) + ch(down[xl]) + 2 * ch(down[x]) + ch(down[xr]);
                return 0.55 * ch(mid[x]) + 0.45 * sum / 16.0;
            };
            // light is a gentle slope, 1.05 at the top-left corner down to about 0.95 at the
            // bottom right, times a vignette centred at (420, 380) and scaled by the image size.
            // At the bottom-right corner dx 0.588 and dy 0.551 give 1 - 0.16 × 0.649 ≈ 0.896. Red
            // is raised 1 % and blue lowered 1.5 % for a warm cast.
            const double dx = (x - 420.0) / w, dy = (y - 380.0) / h;
            const double light =
                (1.05 - 0.10 * (double(x) / w * 0.55 + double(y) / h * 0.45)) * (1.0 - 0.16 * (dx * dx + dy * dy));
            line[x] = qRgb(clampByte(int(std::lround(soft(qRed) * light * 1.01))),
                           clampByte(int(std::lround(soft(qGreen) * light))),
                           clampByte(int(std::lround(soft(qBlue) * light * 0.985))));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Adds 140 specks. Each draw s becomes (s + 1) × 0.5 of the span, so a draw of -1 or 1 would
    // put a speck at x 30 or w - 30 and at y 100 or h - 80. A speck is light when its draw exceeds
    // -0.3, otherwise dark at half the alpha. Each speck takes five values from the generator.
    for (int i = 0; i < 140; ++i) {
        const QPointF at(30 + (rng.signedUnit() + 1) * 0.5 * (w - 60), 100 + (rng.signedUnit() + 1) * 0.5 * (h - 180));
        const double r = 0.5 + 0.5 * (rng.signedUnit() + 1);
        const bool light = rng.signedUnit() > -0.3;
        const int alpha = int(30 + 30 * (rng.signedUnit() + 1));
        p.setBrush(light ? QColor(255, 255, 248, alpha) : QColor(30, 30, 28, alpha / 2));
        p.drawEllipse(at, r, r);
    }
}

// Paints the case and panel, textures the panel, shades its recess, then adds screws, plate,
// legends, microscope, chamber and controls. It then applies the photographic finish and grain,
// and finally cuts the object out onto teal. One generator feeds the texture, the dust and the
// grain in that order, so adding, removing or reordering a draw shifts all later noise and changes
// the output bytes.
QImage drawPanel()
{
    const QSize size(kPanelWidth, kPanelHeight);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0));
    Rng rng(0x0d1e5eedULL);

    // The rim groove starts 17 px in and the painted panel 20 px in, so the groove fill shows as a
    // 3 px dark ring between them. Corner radii shrink with the insets: 52, 36 and 32.
    const QRectF caseRect(1, 90, 969, 705);
    const QPainterPath casePath = roundedRectPath(caseRect, 52);
    const QPainterPath groove = roundedRectPath(caseRect.adjusted(17, 17, -17, -17), 36);
    const QPainterPath panelPath = roundedRectPath(caseRect.adjusted(20, 20, -20, -20), 32);
    // The silhouette starts with the case. The microscope, chamber and cable add their outlines
    // later, and anything outside the union becomes teal.
    std::vector<QPainterPath> silhouette{casePath};

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Case rim: black plastic with a dull sheen from the upper left.
    const auto rim = withStops(QLinearGradient(0, caseRect.top(), 0, caseRect.bottom()), {{0.00, QColor(74, 76, 78)},
                                                                                          {0.03, QColor(40, 41, 43)},
                                                                                          {0.50, QColor(24, 25, 26)},
                                                                                          {1.00, QColor(12, 12, 13)}});
    p.fillPath(casePath, rim);
    const auto sheen = withStops(QRadialGradient(QPointF(260, 100), 620),
                                 {{0.0, QColor(255, 255, 255, 34)}, {1.0, QColor(255, 255, 255, 0)}});
    p.fillPath(casePath, sheen);
    const auto edgeLight = withStops(
        QLinearGradient(caseRect.topLeft(), caseRect.bottomRight()),
        {{0.0, QColor(255, 255, 255, 110)}, {0.5, QColor(255, 255, 255, 25)}, {1.0, QColor(255, 255, 255, 0)}});
    // An edge highlight inset 2 px, bright at the upper left and fading to nothing at the lower
    // right.
    p.strokePath(roundedRectPath(caseRect.adjusted(2, 2, -2, -2), 50), QPen(QBrush(edgeLight), 1.6));
    // The rim is a rounded moulding: a broad soft glint along its crown and
    // a dark crease where it turns down to the panel.
    const auto crown = withStops(
        QLinearGradient(caseRect.topLeft(), caseRect.bottomRight()),
        {{0.0, QColor(255, 255, 255, 46)}, {0.6, QColor(255, 255, 255, 14)}, {1.0, QColor(255, 255, 255, 6)}});
    // Three 1 px strokes at insets 6, 7 and 8, with radii 46, 45 and 44, make the broad crown
    // glint. The darker 1.5 px line at inset 14 is the crease just outside the groove.
    for (int i = 0; i < 3; ++i)
        p.strokePath(roundedRectPath(caseRect.adjusted(6 + i, 6 + i, -6 - i, -6 - i), 46 - i),
                     QPen(QBrush(crown), 1.0));
    p.strokePath(roundedRectPath(caseRect.adjusted(14, 14, -14, -14), 39), QPen(QColor(0, 0, 0, 120), 1.5));
    p.fillPath(groove, QColor(6, 6, 6));

    // The front panel, lit from the upper left.
    const auto paint =
        withStops(QLinearGradient(caseRect.topLeft(), caseRect.bottomRight()),
                  {{0.0, QColor(202, 211, 196)}, {0.45, QColor(190, 200, 185)}, {1.0, QColor(170, 180, 165)}});
    p.fillPath(panelPath, paint);
    const auto hotspot = withStops(QRadialGradient(QPointF(330, 240), 560),
                                   {{0.0, QColor(255, 255, 250, 34)}, {1.0, QColor(255, 255, 250, 0)}});
    p.fillPath(panelPath, hotspot);
    // texturePanel writes pixels directly, so painting stops here and restarts afterwards, with
    // the hints set again.
    p.end();

    // The mask's coverage makes the texture fade across the panel's antialiased edge instead of
    // stopping hard.
    const QImage panelMask = maskOf({panelPath}, size);
    texturePanel(image, panelMask, rng);

    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    {
        // The panel sits a few millimetres below the rim, which shades its
        // upper and left edges.
        const QRectF r = panelPath.boundingRect().adjusted(-30, -30, 30, 30);
        // The shadow layer covers the panel plus 30 px all round. Everything except the panel
        // moved 4 right and 5 down is filled dark, blurred by 4, and drawn clipped to the real
        // panel. The result is a soft band about 4 px wide along the left edge and 5 px along the
        // top, with almost none at the bottom and right.
        QPainterPath outside;
        outside.addRect(r);
        outside = outside.subtracted(panelPath.translated(4, 5));
        // The layer's size comes from r.toAlignedRect(), and lp is translated by -r.topLeft() so
        // panel coordinates land inside the layer; drawImage at r.topLeft() puts it back in place.
        QImage layer(r.toAlignedRect().size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-r.topLeft());
        lp.fillPath(outside, QColor(10, 14, 10, 190));
        lp.end();
        blur(layer, 4);
        p.save();
        p.setClipPath(panelPath);
        p.drawImage(r.topLeft(), layer);
        p.restore();
        const auto lip = withStops(
            QLinearGradient(caseRect.topLeft(), caseRect.bottomRight()),
            {{0.0, QColor(255, 255, 255, 0)}, {0.6, QColor(255, 255, 255, 20)}, {1.0, QColor(255, 255, 255, 90)}});
        // A thin stroke along the panel's edge, clear at the upper left and brightest at the lower
        // right.
        p.strokePath(panelPath, QPen(QBrush(lip), 1.4));
    }

    // Panel fixing screws in the corners that stay clear of the parts.
    drawScrew(p, QPointF(44, 133), 7.5, 35);
    drawScrew(p, QPointF(41, 740), 7.5, 110);
    drawScrew(p, QPointF(928, 752), 7.5, 70);

    drawNamePlate(p);

    // Printed legends.
    drawCurvedArrow(p, QPointF(137, 537), 57);
    drawCurvedArrow(p, QPointF(340, 537), 57);
    // The two legends right of the second knob sit in boxes from y 512 to 536 and 540 to 564, with
    // a rule at 537.5 between them.
    printText(p, QRectF(420, 512, 232, 24), QStringLiteral("电压调节"), 17, Qt::AlignLeft | Qt::AlignVCenter, true);
    printText(p, QRectF(420, 540, 232, 24), QStringLiteral("注意：高压，请勿触摸电极"), 15,
              Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(421, 537.5), QPointF(640, 537.5));
    // The last two bottom labels are centred on the round sockets at x 462 and 592, their boxes
    // starting 31 px below the sockets' centres.
    printText(p, QRectF(97, 724, 80, 22), QStringLiteral("工作电压"), 16);
    printText(p, QRectF(290, 729, 80, 22), QStringLiteral("升降电压"), 16);
    printText(p, QRectF(422, 731, 80, 22), QStringLiteral("计时器"), 16);
    printText(p, QRectF(552, 733, 80, 22), QStringLiteral("CCD电源"), 16);
    // This label is centred above the toggle switch at x 530. The next one is centred under the
    // red button at x 877, just below its 20 px bezel.
    printText(p, QRectF(510, 359, 40, 22), QStringLiteral("开"), 17, Qt::AlignCenter, true);
    printText(p, QRectF(852, 546, 50, 18), QStringLiteral("复位"), 13);

    // Chamber first: its base shadow falls where the microscope hangs below.
    ChamberGeometry chamber;
    // drawChamber ends and restarts p itself, so when it returns p is painting again with
    // antialiasing and smooth transforms on.
    drawMicroscope(p, silhouette);
    drawChamber(p, image, chamber);
    silhouette.push_back(chamber.outline());

    // The controls are painted last, over the finished panel. The second round socket and the plug
    // share the point (592, 700), and the plug's 19 px ring covers that socket.
    drawSquareSocket(p, QRectF(515, 153, 35, 35));
    drawToggleSwitch(p, QPointF(530, 404));
    drawBigKnob(p, QPointF(137, 537));
    drawBigKnob(p, QPointF(340, 537));
    drawRedButton(p, QPointF(877, 525));
    drawLeverSwitch(p, QPointF(150, 673), 113);
    drawLeverSwitch(p, QPointF(338, 678), 307);
    drawScrew(p, QPointF(234, 752), 10.5, 55);
    drawRoundSocket(p, QPointF(462, 700), 14);
    drawRoundSocket(p, QPointF(592, 700), 14);
    QPainterPath cable;
    drawPlugAndCable(p, QPointF(592, 700), &cable);
    {
        // The same width and flat cap as the stroke in drawPlugAndCable, so the silhouette follows
        // the drawn cable. The cable's soft shadow lies outside this band and is lost wherever the
        // cable hangs below the case.
        QPainterPathStroker stroker;
        stroker.setWidth(13);
        stroker.setCapStyle(Qt::FlatCap);
        silhouette.push_back(stroker.createStroke(cable));
    }
    // The remaining passes work on pixels directly, so the painter must be ended before them.
    p.end();

    photographicFinish(image, rng);
    addGrain(image, rng);

    // Cut the object out onto the teal surround. Outside the silhouette the
    // pixel is set, not blended, so it stays exactly the window colour.
    const QImage cutout = maskOf(silhouette, size);
    for (int y = 0; y < kPanelHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* m = cutout.constScanLine(y);
        for (int x = 0; x < kPanelWidth; ++x) {
            const int a = m[x];
            if (a == 0) {
                line[x] = kTeal;
            } else if (a < 255) {
                const QRgb px = line[x];
                // Partial coverage mixes the object over teal with rounding. For example, a 128
                // and a green of 200 over teal's green of 128 give (25600 + 16256 + 127) / 255 =
                // 164.
                auto blend = [a](int over, int under) { return (over * a + under * (255 - a) + 127) / 255; };
                line[x] = qRgb(blend(qRed(px), qRed(kTeal)), blend(qGreen(px), qGreen(kTeal)),
                               blend(qBlue(px), qBlue(kTeal)));
            } else {
                // Full coverage keeps the pixel and forces its alpha byte to ff, as RGB32 expects.
                line[x] |= 0xff000000;
            }
        }
    }
    return image;
}

// --- the bezel -----------------------------------------------------------------

QImage drawBezel()
{
    // Builds the frame pixel by pixel. Each pixel is classed as opening, inner bevel, outer edge
    // or face and coloured for its class, then shifted slightly by its own generator. The badge
    // and lamp are painted over the result.
    QImage image(kBezelWidth, kBezelHeight, QImage::Format_RGB32);
    // The opening, inclusive pixel bounds. The window's field of view is laid
    // over it, so these numbers are what matters most in this picture.
    const int openLeft = 20, openTop = 22, openRight = 223, openBottom = 187;
    const int inner = 4; // width of the bevel leading down into the opening
    const int outer = 3; // width of the rounded outer edge
    // The bezel has its own generator and seed, so its noise does not depend on the panel's.
    Rng rng(0xbe2e15ULL);

    const QColor faceTop(233, 224, 200);
    const QColor faceBottom(219, 208, 181);
    const QColor litEdge(247, 241, 225);
    const QColor litEdgeSide(241, 233, 213);
    const QColor shadedEdge(178, 167, 141);
    const QColor shadedEdgeSide(192, 181, 155);
    const QColor innerShadow(74, 72, 68);
    const QColor innerLeft(168, 157, 132);
    const QColor innerBottom(246, 240, 223);
    const QColor innerRight(236, 228, 207);

    for (int y = 0; y < kBezelHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kBezelWidth; ++x) {
            QColor c;
            const bool inOpening = x >= openLeft && x <= openRight && y >= openTop && y <= openBottom;
            // The inner bevel is the 4 px ring around the opening, from x 16 to 227 and y 18 to
            // 191.
            const bool inInnerBevel =
                x >= openLeft - inner && x <= openRight + inner && y >= openTop - inner && y <= openBottom + inner;
            const int dl = x, dr = kBezelWidth - 1 - x, dt = y, db = kBezelHeight - 1 - y;
            // Opening pixels are pure white and skip the noise below, so they take no values from
            // the generator.
            if (inOpening) {
                line[x] = qRgb(255, 255, 255);
                continue;
            }
            if (inInnerBevel) {
                const int il = x - (openLeft - inner), ir = openRight + inner - x;
                const int it = y - (openTop - inner), ib = openBottom + inner - y;
                // m is the distance to the nearest outer side of the bevel. On ties the order top,
                // left, bottom, right decides, so corner pixels go to the top first and then the
                // left.
                const int m = std::min({il, ir, it, ib});
                // For the top side, it runs from 0 at y 18 to 3 at y 21, next to the opening. The
                // mix therefore goes from innerShadow lightened by a quarter to innerShadow
                // itself.
                if (m == it) {
                    // Deep shade under the top edge, darkest right above the glass.
                    c = mix(innerShadow.lighter(125), innerShadow, double(it) / (inner - 1));
                } else if (m == il) {
                    c = innerLeft;
                } else if (m == ib) {
                    c = innerBottom;
                } else {
                    c = innerRight;
                }
            } else if (std::min({dl, dr, dt, db}) < outer) {
                const int m = std::min({dl, dr, dt, db});
                if (m == dt)
                    c = litEdge;
                else if (m == dl)
                    c = litEdgeSide;
                else if (m == db)
                    c = shadedEdge;
                else
                    c = shadedEdgeSide;
            } else {
                // The face grades from faceTop at y 0 to nearly faceBottom at the last row.
                c = mix(faceTop, faceBottom, double(y) / kBezelHeight);
                // The face rounds off towards its outer edge.
                const int m = std::min({dl, dr, dt, db});
                // In the four rows past the edge band (m 3 to 6) the face is pulled towards an
                // edge colour by 0.45 k, where k is 1 at m 3 and 0.25 at m 6. Top and left go
                // towards litEdge, bottom and right towards shadedEdgeSide.
                if (m < outer + 4) {
                    const double k = 1.0 - double(m - outer) / 4.0;
                    const bool lit = (m == dt || m == dl);
                    c = mix(c, lit ? litEdge : shadedEdgeSide, 0.45 * k);
                }
                // And a slight rounding into the opening too.
                const int ml = openLeft - inner - x, mr = x - (openRight + inner), mt = openTop - inner - y,
                          mb = y - (openBottom + inner);
                // A positive ml, mr, mt or mb is how far outside the bevel the pixel is on that
                // side. Pixels 1 or 2 px out are mixed by 0.35 or 0.175: on the bottom and right
                // towards innerShadow lightened twofold, on the top and left towards litEdge.
                const int near = std::max({ml, mr, mt, mb});
                if (near > 0 && near <= 2) {
                    const bool lit = (near == mb || near == mr);
                    c = mix(c, lit ? innerShadow.lighter(200) : litEdge, 0.35 * (3 - near) / 2.0);
                }
            }
            // The draw times 1.5, rounded, is added equally to all three channels.
            const int n = int(std::lround(rng.signedUnit() * 1.5));
            line[x] = qRgb(clampByte(c.red() + n), clampByte(c.green() + n), clampByte(c.blue() + n));
        }
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Small recessed badge, left blank, in the middle of the wide lower edge.
    const QRectF badge(100, 197, 40, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 194, 167));
    p.drawRoundedRect(badge, 3, 3);
    p.setPen(QPen(QColor(190, 179, 152), 1.0));
    p.drawLine(badge.topLeft() + QPointF(3, 0.5), badge.topRight() + QPointF(-3, 0.5));
    p.setPen(QPen(QColor(246, 240, 224), 1.0));
    p.drawLine(badge.bottomLeft() + QPointF(3, 0.5), badge.bottomRight() + QPointF(-3, 0.5));
    // Power lamp with its little lens.
    const QPointF led(212, 201);
    p.setPen(QPen(QColor(170, 160, 136), 0.8));
    p.setBrush(QColor(200, 190, 165));
    p.drawEllipse(led, 3.6, 3.6);
    const auto lamp = withStops(QRadialGradient(led + QPointF(-0.6, -0.6), 3.2),
                                {{0.0, QColor(200, 255, 190)}, {0.5, QColor(60, 200, 70)}, {1.0, QColor(20, 110, 30)}});
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    p.drawEllipse(led, 2.4, 2.4);
    p.end();
    return image;
}

// --- the icon --------------------------------------------------------------------

// Hand-placed pixels: at 16 and 32 px a scaled drawing turns to mush.
QImage drawIcon(int size)
{
    // Draws pixel by pixel: the shadow, then the frame, bar and client area, then the close box
    // and title. The image starts transparent, so pixels outside the frame and shadow stay
    // see-through.
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const bool small = size <= 16;
    // At 16 px the frame uses x 0 to 14 and y 1 to 14; at 32 px it uses x 1 to 29 and y 2 to 28.
    // Either way a column to the right and a row below stay free for the shadow.
    const int left = small ? 0 : 1;
    const int top = small ? 1 : 2;
    const int right = small ? 14 : 29;
    const int bottom = small ? 14 : 28;
    const int barRows = small ? 3 : 7;
    const QColor frame(32, 56, 104);
    const QColor barTop(120, 172, 245);
    const QColor barBottom(30, 82, 190);

    // put ignores coordinates outside the image, so the drawing code need not check bounds.
    auto put = [&](int x, int y, const QColor& c) {
        if (x >= 0 && y >= 0 && x < size && y < size)
            icon.setPixelColor(x, y, c);
    };
    // Soft shadow one pixel down and right.
    for (int y = top + 1; y <= bottom + 1; ++y)
        put(right + 1, y, QColor(0, 0, 0, 70));
    // The shadow column at right + 1 starts at top + 1 and the row at bottom + 1 starts at left +
    // 1. Both reach the shared corner pixel, which gets the same colour twice.
    for (int x = left + 1; x <= right + 1; ++x)
        put(x, bottom + 1, QColor(0, 0, 0, 70));

    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const bool border = x == left || x == right || y == top || y == bottom;
            // row counts from the first bar row below the frame's top line. Bar rows blend by row
            // / (barRows - 1): 0, 0.5 and 1 at 16 px, steps of one sixth at 32 px. At 32 px a
            // frame-coloured line follows the bar. The client area is white, with its first column
            // and first row a light grey inner shade.
            const int row = y - top - 1;
            if (border)
                put(x, y, frame);
            else if (row < barRows)
                put(x, y, mix(barTop, barBottom, barRows > 1 ? double(row) / (barRows - 1) : 0.0));
            else if (!small && row == barRows)
                put(x, y, frame);
            else
                put(x, y,
                    (x == left + 1 || y == top + barRows + (small ? 1 : 2)) ? QColor(222, 226, 232)
                                                                            : QColor(255, 255, 255));
        }

    // Close box at the right end of the title bar.
    if (small) {
        // At 16 px the close box is a 2 by 2 red block at x 11 and 12, y 2 and 3, the first two
        // bar rows. The title streak is row 3 from x 2 to 6.
        put(right - 3, top + 1, QColor(236, 90, 72));
        put(right - 2, top + 1, QColor(236, 90, 72));
        put(right - 3, top + 2, QColor(236, 90, 72));
        put(right - 2, top + 2, QColor(236, 90, 72));
        // A title, just a light streak.
        for (int x = left + 2; x <= left + 6; ++x)
            put(x, top + 2, QColor(200, 222, 252));
    } else {
        // At 32 px the close box is 6 by 6 at x 22 to 27 and y 3 to 8, inside the bar. Its top row
        // and left column are lighter, and the cross is the eight pixels on either diagonal with x
        // from 1 to 4. The title is two rows, y 5 and 6, from x 4 to 13.
        const int bx0 = right - 7, by0 = top + 1;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool cross = (x == y || x == 5 - y) && x > 0 && x < 5;
                put(bx0 + x, by0 + y,
                    cross                ? QColor(255, 255, 255)
                    : (y == 0 || x == 0) ? QColor(244, 150, 134)
                                         : QColor(214, 60, 44));
            }
        for (int x = left + 3; x <= left + 12; ++x) {
            put(x, top + 3, QColor(225, 238, 255));
            put(x, top + 4, QColor(225, 238, 255));
        }
    }
    return icon;
}

} // namespace
} // namespace artwork

// Sets up a windowless GUI application, checks the argument and the output directory, warns on a
// font fallback and writes the five files.
int main(int argc, char** argv)
{
    using namespace artwork;
    // Text needs a font database, which needs a platform; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is forced only when QT_QPA_PLATFORM is unset, so a value from the environment
    // wins. The application object must exist before any font is resolved.
    QGuiApplication app(argc, argv);

    // Exits with 2 for wrong usage, 1 when the directory cannot be made or any write fails, and 0
    // when every file is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates any missing parent directories.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_artwork: cannot create %s\n", argv[1]);
        return 1;
    }

    // QFontInfo reports the family actually matched. A fallback only warns: the pictures are still
    // written, but their text, and so their bytes, differ from a run with the named font.
    const QFontInfo used(printFont(16));
    if (used.family() != QStringLiteral("WenQuanYi Zen Hei"))
        std::fprintf(stderr, "make_artwork: warning: labels fall back to font '%s'\n", qPrintable(used.family()));

    // Results are combined with &=, so every file is still attempted after one fails.
    bool ok = true;
    // RGB32 makes Qt write a 24-bit, uncompressed BMP.
    ok &= artwork::writeImage(out.filePath(QStringLiteral("panel.bmp")), drawPanel(), "bmp");
    ok &= artwork::writeImage(out.filePath(QStringLiteral("bezel.jpg")), drawBezel(), "jpeg", 92);
    // Each icon is drawn once and reused for its PNG and for the icon file, which gets them in the
    // order 16, then 32.
    const QImage icon16 = drawIcon(16);
    const QImage icon32 = drawIcon(32);
    ok &= artwork::writeImage(out.filePath(QStringLiteral("oildrop-16.png")), icon16, "png");
    ok &= artwork::writeImage(out.filePath(QStringLiteral("oildrop-32.png")), icon32, "png");
    ok &= artwork::writeBytes(out.filePath(QStringLiteral("oildrop.ico")), artwork::icoFile({icon16, icon32}));
    return ok ? 0 : 1;
}
