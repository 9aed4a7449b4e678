#include "ui/display_box.h"

#include "ui/system_colours.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <qdrawutil.h>
#include <utility>

namespace ui {
namespace {

// The sunken edge: two pixels, each a darker line above and left of a lighter one.
constexpr int kEdge = 2;
// QLineEdit's own margins around its line of text, kept so that the text stands where
// the style's line edit puts it.
constexpr int kTextMarginX = 2;

} // namespace

DisplayBox::DisplayBox(QWidget* parent)
    : QLineEdit(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The edge's colours, looked up once: a paint has no time to compare palettes.
    QPalette p = palette();
    for (const auto& [role, colour] :
         {std::pair{QPalette::Dark, SystemColour::ButtonShadow}, std::pair{QPalette::Shadow, SystemColour::DarkShadow},
          std::pair{QPalette::Light, SystemColour::ButtonHighlight},
          std::pair{QPalette::Midlight, SystemColour::ButtonFace}})
        p.setColor(role, systemColour(colour));
    setPalette(p);
}

void DisplayBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = rect();
    // Sunken: Dark above and left of Light outside, Shadow above and left of Midlight
    // inside, around the base colour.
    qDrawWinPanel(&painter, box, palette(), true, &palette().brush(QPalette::Base));

    // Placed as QLineEdit places it: left in the style's contents, centred on the font's height.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QFontMetrics metrics = fontMetrics();
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    painter.setClipRect(box.adjusted(kEdge, kEdge, -kEdge, -kEdge));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(contents.x() + kTextMarginX, top + metrics.ascent()), text());
}

} // namespace ui
