#include "ui/display_box.h"

#include "ui/system_colours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <qdrawutil.h>
#include <utility>

namespace ui {
namespace {

// The sunken edge: two pixels, each a darker line above and left of a lighter one.
constexpr int kEdge = 2;
// A line edit's own margins around its line of text, kept so that the text stands where
// the style's line edit puts it.
constexpr int kTextMarginX = 2;

// An assistive technology reads the box as the text it shows.
class DisplayBoxAccessible final : public QAccessibleWidget
{
public:
    explicit DisplayBoxAccessible(DisplayBox* box)
        : QAccessibleWidget(box, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<const DisplayBox*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleDisplayBox(const QString& className, QObject* object)
{
    if (className == QLatin1String(DisplayBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new DisplayBoxAccessible(static_cast<DisplayBox*>(object));
    return nullptr;
}

} // namespace

DisplayBox::DisplayBox(QWidget* parent)
    : QWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleDisplayBox);
        return true;
    }();
    (void)accessible;

    setFocusPolicy(Qt::NoFocus);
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

void DisplayBox::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void DisplayBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = rect();
    // Sunken: Dark above and left of Light outside, Shadow above and left of Midlight
    // inside, around the base colour.
    qDrawWinPanel(&painter, box, palette(), true, &palette().brush(QPalette::Base));

    // Placed as a line edit places it: left in the style's contents of a sunken frame,
    // centred on the font's height.
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.state |= QStyle::State_Sunken;
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QFontMetrics metrics = fontMetrics();
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    painter.setClipRect(box.adjusted(kEdge, kEdge, -kEdge, -kEdge));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(contents.x() + kTextMarginX, top + metrics.ascent()), m_text);
}

} // namespace ui
