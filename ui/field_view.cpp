#include "ui/field_view.h"

#include "ui/pixels.h"
#include "ui/stored_layout.h"
#include "ui/system_colours.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace ui {
namespace {

constexpr double kPixel = kTwipsPerPixel;

// The frame in its own twips: everything it holds is cut off at these edges.
TwipRect frameArea()
{
    const TwipRect& r = layoutOf(sim::ControlId::Frame1).rect;
    return {0, 0, r.width, r.height};
}

// A line is one pixel wide and covers the pixels from its first end up to, but not
// including, its second, as the platform draws lines: so a vertical line that ends
// at 3240 leaves the frame's last pixel row free. The field's lines all run
// horizontally or vertically; a slanted one is not drawn.
QRect linePixels(const sim::Line& line, const TwipRect& frame)
{
    const auto span = [](double from, double to) {
        from = snappedToPixel(from);
        to = snappedToPixel(to);
        return from <= to ? std::pair{from, to} : std::pair{to + kPixel, from + kPixel};
    };
    TwipRect band;
    if (line.X1 == line.X2) {
        const auto [top, bottom] = span(line.Y1, line.Y2);
        band = {snappedToPixel(line.X1), top, kPixel, bottom - top};
    } else if (line.Y1 == line.Y2) {
        const auto [left, right] = span(line.X1, line.X2);
        band = {left, snappedToPixel(line.Y1), right - left, kPixel};
    } else {
        return {};
    }
    return clippedToPixels(band, frame).value_or(QRect());
}

// Twips across, some 67,000 pixels; a larger disc is not drawn. No shape of the field
// grows past its stored or sprayed size, a few pixels: the bound only keeps the far
// side of any disc that reaches into the frame within the range of integers and of
// the painter's rasteriser.
constexpr double kLargestDisc = 1'000'000;

// A circle is the largest that fits its rectangle, centred in it. Its place snaps to
// the nearest pixel, but its diameter is rounded on its own, so that a disc keeps its
// shape while it moves by fractions of a pixel.
QRect discPixels(const sim::Shape& shape, const TwipRect& frame)
{
    if (!shape.Visible)
        return {};
    const double width = shape.Width;
    const double height = shape.Height;
    const double diameter = width < height ? width : height; // a NaN in either makes the square NaN
    const double size = snappedToPixel(diameter);
    if (!(size > 0 && size <= kLargestDisc))
        return {};
    const TwipRect square{snappedToPixel(shape.Left + (width - diameter) / 2),
                          snappedToPixel(shape.Top + (height - diameter) / 2), size, size};
    // Clipping first tells whether any part shows; only then does the square, now
    // known to lie within reach of the frame, become integers.
    if (!clippedToPixels(square, frame))
        return {};
    return toPixels(square);
}

bool isLine(FieldArray array)
{
    return array == FieldArray::tier || array == FieldArray::range;
}

// The droplet is the window background on a field of button shadow: white on grey in
// the classic scheme. Many desktop schemes make those two alike, one makes them equal,
// and a droplet the student cannot see is nothing to balance or time. So where they
// stand apart by less than 3:1, the least contrast for a shape to be made out, the
// droplet takes whichever of the scheme's text colour and its own stands out more.
QColor dropColourOn(const QColor& field)
{
    constexpr double kLeastContrast = 3.0;
    const QColor own = systemColour(kDropColour);
    if (contrastRatio(own, field) >= kLeastContrast)
        return own;
    const QColor text = systemColour(SystemColour::WindowText);
    return contrastRatio(text, field) > contrastRatio(own, field) ? text : own;
}

// Taken once, with the window: the droplet's system colour follows the desktop's
// scheme as it stands at start, and asking the style for it costs more than a paint.
std::array<QColor, 4> arrayColours(const QColor& field)
{
    std::array<QColor, 4> colours;
    colours[std::size_t(FieldArray::tier)] = QColor::fromRgb(kGridColour);
    colours[std::size_t(FieldArray::range)] = QColor::fromRgb(kGridColour);
    colours[std::size_t(FieldArray::theDrop)] = dropColourOn(field);
    colours[std::size_t(FieldArray::Float)] = QColor::fromRgb(kMistColour);
    return colours;
}

// A filled path, not drawEllipse: without antialiasing drawEllipse comes out a pixel
// short in height, and a disc of five pixels would be a 5 x 4 blob.
void fillDisc(QPainter& painter, const QRectF& place, const QColor& colour)
{
    QPainterPath disc;
    disc.addEllipse(place);
    painter.fillPath(disc, colour);
}

// The widest disc kept drawn; larger ones, which no shape of the field grows to, are
// filled afresh each time rather than held as images of any size.
constexpr int kWidestKeptDisc = 64;

} // namespace

FieldView::FieldView(const sim::Form1State& model, QColor backColour, QWidget* parent)
    : QFrame(parent)
    , m_model(model)
    , m_backColour(backColour)
    , m_colours(arrayColours(backColour))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Opaque: a repaint of the field never reaches the photograph behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (std::size_t i = 0; i < kFieldStoredOrder.size(); ++i)
        m_drawn[i] = placeOf(kFieldStoredOrder[i]);
}

QRect FieldView::placeOf(const FieldChild& child) const
{
    static const TwipRect frame = frameArea();
    switch (child.array) {
    case FieldArray::tier: return linePixels(m_model.tier.at(child.index), frame);
    case FieldArray::range: return linePixels(m_model.range.at(child.index), frame);
    case FieldArray::theDrop: return discPixels(m_model.theDrop, frame);
    case FieldArray::Float: return discPixels(m_model.Float.at(child.index), frame);
    }
    return {};
}

void FieldView::follow()
{
    for (std::size_t i = 0; i < kFieldStoredOrder.size(); ++i) {
        const QRect now = placeOf(kFieldStoredOrder[i]);
        if (now == m_drawn[i])
            continue;
        // Both places: the old one shows what lay beneath, the new one the child.
        update(m_drawn[i]);
        update(now);
        m_drawn[i] = now;
    }
}

void FieldView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Crisp one-pixel lines and hard-edged discs.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(event->rect(), m_backColour);
    const QRegion& dirty = event->region();
    // The lowest first, so each child covers those stored after it.
    for (std::size_t i = kFieldStoredOrder.size(); i-- > 0;) {
        const QRect& place = m_drawn[i];
        if (place.isEmpty() || !dirty.intersects(place))
            continue;
        const FieldArray array = kFieldStoredOrder[i].array;
        const QColor& colour = m_colours[std::size_t(array)];
        if (isLine(array)) {
            painter.fillRect(place, colour);
        } else if (place.width() <= kWidestKeptDisc) {
            painter.drawImage(place.topLeft(), keptDisc(place.width(), colour.rgb()));
        } else {
            fillDisc(painter, place, colour);
        }
    }
}

const QImage& FieldView::keptDisc(int diameter, QRgb colour)
{
    const qreal scale = devicePixelRatioF();
    QImage& image = m_keptDiscs[{diameter, colour, scale}];
    if (image.isNull()) {
        // Filled at the origin as the paint would fill it in place: a shift by whole
        // pixels leaves the rasterised disc as it is, so the copy matches pixel for pixel.
        image = QImage(QSize(diameter, diameter) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        fillDisc(painter, QRectF(0, 0, diameter, diameter), QColor::fromRgb(colour));
    }
    return image;
}

} // namespace ui
