#include "ui/window_backdrop.h"

#include "ui/pixels.h"
#include "ui/stored_layout.h"

#include <QPainter>

// The pictures are compiled into this static library, whose resources the linker
// would drop unless something refers to them. The macro must stand outside any namespace.
static void loadPictures()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)loaded;
}

namespace ui {

using sim::ControlKind;

WindowBackdrop::WindowBackdrop()
{
    loadPictures();
    for (const ControlLayout& row : kStoredLayout) {
        if (row.kind != ControlKind::Image)
            continue;
        const QPixmap picture(QString::fromUtf8(row.picture));
        if (!picture.isNull())
            m_pictures[static_cast<std::size_t>(row.id)] =
                picture.scaled(toPixels(row.rect).size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
}

void WindowBackdrop::paint(QPainter& painter, const QRect& exposed) const
{
    painter.fillRect(exposed, QColor::fromRgb(kFormBackColour));
    // Lower in stored order is drawn first: the photograph, then the bezel over it.
    for (auto row = kStoredLayout.rbegin(); row != kStoredLayout.rend(); ++row) {
        const QPixmap& picture = m_pictures[static_cast<std::size_t>(row->id)];
        if (row->kind == ControlKind::Image && !picture.isNull())
            painter.drawPixmap(toPixels(row->rect).topLeft(), picture);
    }
}

} // namespace ui
