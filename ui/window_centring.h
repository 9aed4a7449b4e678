#pragma once

#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <chrono>

class QWidget;

namespace ui {

/// Where a top-level window's outer frame must stand for the whole window, frame
/// included, to be centred in a screen's available area. frame is the window
/// manager's frame around the client area, all zero where there is none (or it is not
/// known yet), and then the client area itself is centred. A window larger than the
/// area keeps its top-left corner, and so its title bar, inside it.
QPoint centredFramePosition(const QRect& available, const QSize& client, const QMargins& frame);

/// Shows a top-level window centred on its screen, frame included. Under X11 the
/// window manager frames a window only after it is mapped, so at first only the
/// client area can be centred; this watches the window's moves for the framing and
/// centres the whole once it comes.
class WindowCentring final : public QObject
{
    Q_OBJECT
public:
    /// window must outlive this; it becomes this object's parent.
    explicit WindowCentring(QWidget* window);

    /// Shows the window in its normal state, centred as far as its frame is known.
    void showCentred();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The window manager's frame around the client area; all zero while unknown.
    QMargins knownFrame() const;
    /// Moves the window so that it stands centred, frame included as far as it is known.
    void centreOnScreen();
    /// Centres the window once more if its frame has become known since it was shown.
    void centreOnceFramed();

    QWidget* m_window;
    // Until the window manager has framed the window, or this runs out. A window
    // manager frames a new window within milliseconds; where there is none, nothing
    // ever does, and a move long after start-up is the user's own.
    static constexpr std::chrono::milliseconds kFrameWait{2000};
    QDeadlineTimer m_awaitingFrame;
};

} // namespace ui
