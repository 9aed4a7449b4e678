#include "ui/window_centring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

QPoint centredFramePosition(const QRect& available, const QSize& client, const QMargins& frame)
{
    const QSize outer = client.grownBy(frame);
    // Half a pixel left over goes to the right and the bottom.
    const int x = std::max(0, (available.width() - outer.width()) / 2);
    const int y = std::max(0, (available.height() - outer.height()) / 2);
    return available.topLeft() + QPoint(x, y);
}

WindowCentring::WindowCentring(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void WindowCentring::showCentred()
{
    m_window->setWindowState(Qt::WindowNoState);
    // Where the frame is known once the window is shown, it is centred at once. Under
    // X11 the window manager frames the window only after it is mapped; until then the
    // client area stands centred, and the move that puts it into its frame centres the
    // whole (see eventFilter). The native window is not made before show(): Qt would
    // then place the client area, not the frame, at the position given, and the
    // framing would come without a move.
    m_awaitingFrame = QDeadlineTimer(kFrameWait);
    centreOnScreen();
    m_window->show();
    centreOnceFramed();
}

bool WindowCentring::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager's framing comes as a move of the client area into the frame,
    // before the first paint.
    if (watched == m_window && event->type() == QEvent::Move)
        centreOnceFramed();
    return false;
}

QMargins WindowCentring::knownFrame() const
{
    return m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
}

void WindowCentring::centreOnScreen()
{
    const QMargins frame = knownFrame();
    if (!frame.isNull())
        m_awaitingFrame = QDeadlineTimer(); // settled, before the move below re-enters the filter
    // A top-level window's position is that of its frame.
    m_window->move(centredFramePosition(m_window->screen()->availableGeometry(), m_window->size(), frame));
}

void WindowCentring::centreOnceFramed()
{
    if (!m_awaitingFrame.hasExpired() && !knownFrame().isNull())
        centreOnScreen();
}

} // namespace ui
