// Plays a user at the running program on the test's own X server: finds its window,
// checks where it opened and where the focus is, sprays once with the mouse and once
// with Enter on the slider, times a second with the stopwatch, waits for the mist to
// clear and looks for the droplet, then closes the window through the window manager.
//
// It sees only what a user sees: every check reads pixels off the screen. Where a
// check needs to know what ought to be there, it asks the stored layout and the
// model, never numbers of its own.
//
// Usage: user_session DISPLAY PID OUTPUT_DIR
//   DISPLAY     the test's X server, e.g. ":3"
//   PID         the program's process, which owns the window
//   OUTPUT_DIR  where the screenshots go, for a person to look at

#include "sim/form1.h"
#include "sim/random_source.h"
#include "ui/classic_colours.h"
#include "ui/pixels.h"
#include "ui/stored_layout.h"

#include <QDir>
#include <QImage>
#include <QRect>
#include <QSysInfo>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>

// Xlib's macros (None, Bool, Status, ...) would trip the headers above: include it last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
using sim::ControlId;
using SteadyClock = std::chrono::steady_clock;
using XWindow = ::Window;

struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

void check(bool ok, const std::string& what)
{
    if (!ok)
        throw Failure(what);
}

std::string describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" + std::to_string(r.x()) + ", "
           + std::to_string(r.y()) + ")";
}

int ignoreXError(Display*, XErrorEvent*)
{
    // A window may vanish between listing it and reading it; the read then comes back
    // empty, which the callers handle.
    return 0;
}

/// The test's X server as the driver's eyes and hands: screenshots, window properties,
/// and input through the XTEST extension, which reaches the program as a real
/// keyboard and mouse would.
class XSession
{
public:
    explicit XSession(const std::string& name)
        : m_display(XOpenDisplay(name.c_str()))
    {
        check(m_display != nullptr, "cannot open display " + name);
        int event = 0, error = 0, major = 0, minor = 0;
        check(XTestQueryExtension(m_display, &event, &error, &major, &minor), "the X server lacks XTEST");
        XSetErrorHandler(&ignoreXError);
        m_root = DefaultRootWindow(m_display);
    }
    ~XSession() { XCloseDisplay(m_display); }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    QSize screenSize() const
    {
        const int screen = DefaultScreen(m_display);
        return {DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)};
    }

    /// The top-level window that the window manager lists for this process.
    std::optional<XWindow> windowOf(long pid) const
    {
        for (const unsigned long w : cardinals(m_root, "_NET_CLIENT_LIST")) {
            const auto owner = cardinals(w, "_NET_WM_PID");
            if (owner.size() == 1 && owner[0] == static_cast<unsigned long>(pid))
                return w;
        }
        return std::nullopt;
    }

    std::optional<XWindow> activeWindow() const
    {
        const auto active = cardinals(m_root, "_NET_ACTIVE_WINDOW");
        return active.empty() ? std::nullopt : std::optional<XWindow>(active[0]);
    }

    /// The window's client area on the screen; empty while it is not shown.
    QRect clientRect(XWindow w) const
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_display, w, &attributes) || attributes.map_state != IsViewable)
            return {};
        int x = 0, y = 0;
        XWindow child = 0;
        if (!XTranslateCoordinates(m_display, w, m_root, 0, 0, &x, &y, &child))
            return {};
        return {x, y, attributes.width, attributes.height};
    }

    /// The outer frame that the window manager draws around the client area, from the
    /// extents it publishes; empty until it has published them.
    QRect frameRect(XWindow w) const
    {
        const QRect client = clientRect(w);
        const auto extents = cardinals(w, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
        if (client.isEmpty() || extents.size() != 4)
            return {};
        return client.adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    }

    std::string utf8Text(XWindow w, const char* property) const
    {
        std::string text;
        withProperty(w, property, [&](int format, unsigned long count, const unsigned char* data) {
            if (format == 8)
                text.assign(reinterpret_cast<const char*>(data), count);
        });
        return text;
    }

    QImage grab() const
    {
        const QSize size = screenSize();
        XImage* image = XGetImage(m_display, m_root, 0, 0, size.width(), size.height(), AllPlanes, ZPixmap);
        check(image != nullptr, "cannot read the screen");
        const int hostOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst;
        QImage shot;
        if (image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->green_mask == 0xff00
            && image->blue_mask == 0xff && image->byte_order == hostOrder)
            shot = QImage(reinterpret_cast<const uchar*>(image->data), size.width(), size.height(),
                          image->bytes_per_line, QImage::Format_RGB32)
                       .copy();
        XDestroyImage(image);
        check(!shot.isNull(), "the screen is not 24-bit RGB");
        return shot;
    }

    void movePointer(QPoint p)
    {
        XTestFakeMotionEvent(m_display, -1, p.x(), p.y(), CurrentTime);
        XSync(m_display, False);
    }

    void click(QPoint p)
    {
        movePointer(p);
        hold();
        XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
        XSync(m_display, False);
        hold();
        XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
        XSync(m_display, False);
    }

    /// One key stroke, with a modifier held down if one is given.
    void press(KeySym key, KeySym modifier = NoSymbol)
    {
        const KeyCode code = XKeysymToKeycode(m_display, key);
        const KeyCode held = modifier == NoSymbol ? 0 : XKeysymToKeycode(m_display, modifier);
        check(code != 0 && (modifier == NoSymbol || held != 0), "the X server's keyboard lacks a key the test needs");
        if (held)
            XTestFakeKeyEvent(m_display, held, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XSync(m_display, False);
        hold();
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (held)
            XTestFakeKeyEvent(m_display, held, False, CurrentTime);
        XSync(m_display, False);
    }

    /// What a pager or `wmctrl -c` sends: the window manager answers it by asking the
    /// program to close its window (WM_DELETE_WINDOW), as its own close button does.
    void requestClose(XWindow w)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = atom("_NET_CLOSE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2; // from a pager, on the user's behalf
        XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(m_display, False);
    }

private:
    /// A person's hand takes a moment over a click or a key stroke. A press and release
    /// sent in the same instant is now and then lost on its way to the program (about
    /// one click in two, measured), which no user ever does.
    static void hold() { std::this_thread::sleep_for(30ms); }

    Atom atom(const char* name) const { return XInternAtom(m_display, name, False); }

    template <typename Use>
    void withProperty(XWindow w, const char* property, Use&& use) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, w, atom(property), 0, 4096, False, AnyPropertyType, &type, &format, &count,
                               &after, &data)
                == Success
            && data) {
            use(format, count, data);
            XFree(data);
        }
    }

    /// A property of 32-bit items, which Xlib hands out as longs.
    std::vector<unsigned long> cardinals(XWindow w, const char* property) const
    {
        std::vector<unsigned long> values;
        withProperty(w, property, [&](int format, unsigned long count, const unsigned char* data) {
            if (format == 32) {
                const auto* items = reinterpret_cast<const unsigned long*>(data);
                values.assign(items, items + count);
            }
        });
        return values;
    }

    Display* m_display;
    XWindow m_root = 0;
};

/// What the model says the screen should show: the voltage display after each of two
/// sprays, and the droplet once the second spray's mist has run its course.
struct Expected
{
    std::string voltageAfterFirst;
    std::string voltageAfterSecond;
    ui::TwipRect drop;  // in the field's own twips
    sim::Time mistGone; // after the second spray
};

Expected expectedRun()
{
    sim::FixedSequenceRandom random; // the program's own fixed sequence
    sim::Form1 model(random);
    model.load();
    model.click(ControlId::Spray);
    Expected expected;
    expected.voltageAfterFirst = model.state().WorkPre.Text;
    model.click(ControlId::Spray);
    expected.voltageAfterSecond = model.state().WorkPre.Text;
    const sim::Time sprayed = model.now();
    // Tick by tick: the schedule drops ticks that come far too late.
    while (model.state().FloatSet.Enabled && model.now() - sprayed < 60s)
        model.advanceTo(*model.nextTickDue());
    check(!model.state().FloatSet.Enabled, "the model's mist never ends");
    expected.mistGone = model.now() - sprayed;
    const sim::Shape& drop = model.state().theDrop;
    expected.drop = {drop.Left, drop.Top, drop.Width, drop.Height};
    return expected;
}

/// The pixels in an area that are nearer the droplet's colour than the field's: none
/// before the first spray, and once the mist has gone, the droplet's disc alone. The
/// grid's brown and the field's grey do not count.
struct DropletPixels
{
    int count = 0;
    QRect bounds;
};

DropletPixels dropletPixels(const QImage& shot, const QRect& area)
{
    const auto distance = [](QRgb a, QRgb b) {
        const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
        return dr * dr + dg * dg + db * db;
    };
    const QRgb drop = ui::classicColour(ui::SystemColour::WindowBackground);
    const QRgb field = ui::classicColour(ui::SystemColour::ButtonShadow);
    DropletPixels found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (distance(p, drop) < distance(p, field)) {
                ++found.count;
                found.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

class UserSession
{
public:
    UserSession(XSession& x, long pid, QDir output)
        : m_x(x)
        , m_pid(pid)
        , m_output(std::move(output))
    {}

    /// The whole visit; throws Failure at the first check that fails.
    void run()
    {
        findWindow();
        checkOpening();
        checkFocusOnExit();
        sprayByClick();
        sprayByEnterOnSlider();
        timeASecond();
        checkDroplet();
        std::printf("closing the window through the window manager\n");
        m_x.requestClose(m_window);
    }

private:
    static constexpr auto kScreenSettles = 3s; // for the program to answer an input

    /// Where a control stands on the screen, from the stored layout.
    QRect onScreen(ControlId id) const { return ui::toPixels(ui::layoutOf(id).rect).translated(m_client.topLeft()); }

    bool programRuns() const { return kill(static_cast<pid_t>(m_pid), 0) == 0; }

    /// Off the window, so that no button shows the pointer hovering over it.
    static QPoint restingPlace() { return {0, 0}; }

    static bool same(const QImage& a, const QImage& b, const QRect& area) { return a.copy(area) == b.copy(area); }
    bool same(const QImage& a, const QImage& b, ControlId id) const { return same(a, b, onScreen(id)); }

    void save(const QImage& shot, const QString& name) const
    {
        shot.save(m_output.filePath(name + QStringLiteral(".png")));
    }

    /// Screenshots until one satisfies the condition, and returns it.
    QImage waitFor(const std::string& what, const std::function<bool(const QImage&)>& condition)
    {
        const auto deadline = SteadyClock::now() + kScreenSettles;
        for (;;) {
            QImage shot = m_x.grab();
            if (condition(shot))
                return shot;
            if (SteadyClock::now() > deadline) {
                save(shot, QStringLiteral("timed-out"));
                throw Failure("timed out waiting until " + what + " (last screen in timed-out.png"
                              + (programRuns() ? ")" : "; the program no longer runs)"));
            }
            std::this_thread::sleep_for(50ms);
        }
    }

    /// The screen once the window has stopped changing.
    QImage still()
    {
        const auto deadline = SteadyClock::now() + kScreenSettles;
        QImage previous = m_x.grab();
        for (;;) {
            std::this_thread::sleep_for(150ms);
            QImage shot = m_x.grab();
            if (same(shot, previous, m_client))
                return shot;
            check(SteadyClock::now() < deadline, "the window never stops changing");
            previous = std::move(shot);
        }
    }

    void findWindow()
    {
        // Start-up includes the sanitizers' start when the program is built with them.
        const auto deadline = SteadyClock::now() + 20s;
        QRect last;
        int steady = 0;
        for (;;) {
            if (!m_window)
                m_window = m_x.windowOf(m_pid).value_or(0);
            const QRect frame = m_window ? m_x.frameRect(m_window) : QRect();
            // The program moves its window once the frame is known: wait until it rests.
            steady = (!frame.isEmpty() && frame == last) ? steady + 1 : 0;
            last = frame;
            if (steady >= 5 && m_x.activeWindow() == m_window)
                break;
            check(programRuns(), "the program ended before its window came up");
            check(SteadyClock::now() < deadline, m_window ? "the window never came to rest as the active window"
                                                          : "no window of the program appeared");
            std::this_thread::sleep_for(100ms);
        }
        m_client = m_x.clientRect(m_window);
        m_frame = m_x.frameRect(m_window);
        std::printf("window: client area %s, frame %s, screen %dx%d\n", describe(m_client).c_str(),
                    describe(m_frame).c_str(), m_x.screenSize().width(), m_x.screenSize().height());
    }

    void checkOpening()
    {
        check(m_x.utf8Text(m_window, "_NET_WM_NAME") == "Vantorel实验", "the window's title is not \"Vantorel实验\"");
        check(m_client.size() == ui::toPixels(ui::kClientArea).size(),
              "the client area is " + describe(m_client) + ", not the stored size");

        // Centred: the whole frame, title bar included, within a pixel either way.
        const QSize screen = m_x.screenSize();
        const double dx = m_frame.x() - (screen.width() - m_frame.width()) / 2.0;
        const double dy = m_frame.y() - (screen.height() - m_frame.height()) / 2.0;
        check(std::abs(dx) <= 1 && std::abs(dy) <= 1, "the window's frame " + describe(m_frame)
                                                          + " stands off the screen's centre by (" + std::to_string(dx)
                                                          + ", " + std::to_string(dy) + ") pixels");
    }

    // Focus marks are all a user sees of the focus: Tab takes the mark off "退出" and
    // puts it on "喷油滴"; Shift+Tab brings it back exactly as it was.
    void checkFocusOnExit()
    {
        m_x.movePointer(restingPlace());
        m_start = still();
        save(m_start, QStringLiteral("1-start"));
        check(dropletPixels(m_start, onScreen(ControlId::Frame1)).count == 0,
              "the field shows something of the droplet's colour before any spray");

        m_x.press(XK_Tab);
        m_tabbed = waitFor("Tab moves the focus mark from \"退出\" to \"喷油滴\"", [&](const QImage& shot) {
            return !same(shot, m_start, ControlId::Exit) && !same(shot, m_start, ControlId::Spray);
        });
        save(m_tabbed, QStringLiteral("2-focus-on-spray"));

        m_x.press(XK_Tab, XK_Shift_L);
        waitFor("Shift+Tab gives the focus back to \"退出\", which looks as it did at the start",
                [&](const QImage& shot) { return same(shot, m_start, m_client); });
        std::printf("the window opened with the focus on 退出\n");
    }

    void sprayByClick()
    {
        m_x.click(onScreen(ControlId::Spray).center());
        m_x.movePointer(restingPlace());
        // The click takes the focus to the button, as Tab did before.
        m_spray1 = waitFor("a click on \"喷油滴\" shows the balancing voltage in place of \"0\" and focuses it",
                           [&](const QImage& shot) {
                               return !same(shot, m_start, ControlId::WorkPre) && same(shot, m_tabbed, ControlId::Spray)
                                      && same(shot, m_tabbed, ControlId::Exit);
                           });
        save(m_spray1, QStringLiteral("3-first-spray"));
        std::printf("sprayed by a click on 喷油滴; the voltage display reads %s\n",
                    m_expected.voltageAfterFirst.c_str());
    }

    void sprayByEnterOnSlider()
    {
        // From "喷油滴" the tab order passes "开始计时" and reaches the slider, which the
        // spray enabled. Then no button shows the focus mark.
        m_x.press(XK_Tab);
        m_x.press(XK_Tab);
        const QImage onSlider =
            waitFor("two Tabs from \"喷油滴\" take the focus to the slider, off every button", [&](const QImage& shot) {
                return same(shot, m_start, ControlId::Spray) && same(shot, m_start, ControlId::Calculagraph)
                       && same(shot, m_tabbed, ControlId::Exit) && same(shot, m_spray1, ControlId::UpDown)
                       && same(shot, m_spray1, ControlId::StartDrop);
            });
        save(onSlider, QStringLiteral("4-focus-on-slider"));

        // Enter on the slider presses the default button, "喷油滴".
        m_x.press(XK_Return);
        m_secondSpray = SteadyClock::now();
        const bool newVoltage = m_expected.voltageAfterSecond != m_expected.voltageAfterFirst;
        waitFor("Enter on the slider sprays again",
                [&](const QImage& shot) { return same(shot, m_spray1, ControlId::WorkPre) != newVoltage; });
        // A second reaction to the same key, if there were one, would show by now. (The
        // field itself does not keep still: the mist moves in it.)
        std::this_thread::sleep_for(200ms);
        const QImage sprayed = m_x.grab();
        save(sprayed, QStringLiteral("5-second-spray"));
        check(same(sprayed, m_start, ControlId::TimeView) && same(sprayed, m_start, ControlId::Calculagraph),
              "Enter on the slider touched the stopwatch");
        check(same(sprayed, onSlider, ControlId::Spray) && same(sprayed, onSlider, ControlId::Exit),
              "Enter on the slider moved the focus to a button");
        std::printf("sprayed again by Enter on the slider; the voltage display reads %s\n",
                    m_expected.voltageAfterSecond.c_str());
    }

    void timeASecond()
    {
        const QPoint button = onScreen(ControlId::Calculagraph).center();
        m_x.click(button);
        waitFor("\"开始计时\" starts the count",
                [&](const QImage& shot) { return !same(shot, m_start, ControlId::TimeView); });
        std::this_thread::sleep_for(1s);
        m_x.click(button);
        m_x.movePointer(restingPlace());
        std::this_thread::sleep_for(200ms);
        const QImage stopped = m_x.grab();
        save(stopped, QStringLiteral("6-stopwatch-stopped"));
        check(!same(stopped, m_start, ControlId::TimeView), "the stopped stopwatch shows \"0\"");
        // A running count changes the display every 50 ms.
        std::this_thread::sleep_for(500ms);
        check(same(m_x.grab(), stopped, ControlId::TimeView), "the stopwatch still counts after \"停止计时\"");
        std::printf("the stopwatch ran for a second and stopped at a time above 0\n");
    }

    void checkDroplet()
    {
        const QRect field = onScreen(ControlId::Frame1);
        const ui::TwipRect frameArea{0, 0, ui::layoutOf(ControlId::Frame1).rect.width,
                                     ui::layoutOf(ControlId::Frame1).rect.height};
        const auto p = ui::clippedToPixels(m_expected.drop, frameArea);
        check(p.has_value(), "the model puts the second droplet outside the field");
        const QRect drop = p->translated(field.topLeft());

        // One disc of the droplet's size where the model puts it, and nothing else of
        // its colour; a grid line drawn across it may take a few of its pixels.
        const auto dropAlone = [&](const DropletPixels& seen) {
            const QPoint offset = seen.bounds.center() - drop.center();
            return seen.count >= drop.width() * drop.height() / 3 && std::abs(offset.x()) <= 1
                   && std::abs(offset.y()) <= 1 && std::abs(seen.bounds.width() - drop.width()) <= 1
                   && std::abs(seen.bounds.height() - drop.height()) <= 1;
        };
        // The model's own clock runs the mist from the spray; allow the program a moment
        // more to get the last tick on the screen.
        std::this_thread::sleep_until(m_secondSpray + m_expected.mistGone + 100ms);
        const auto deadline = SteadyClock::now() + 2s;
        QImage shot = m_x.grab();
        DropletPixels seen = dropletPixels(shot, field);
        while (!dropAlone(seen) && SteadyClock::now() < deadline) {
            std::this_thread::sleep_for(100ms);
            shot = m_x.grab();
            seen = dropletPixels(shot, field);
        }
        save(shot, QStringLiteral("7-droplet"));
        check(dropAlone(seen), "once the mist has gone the field should show one disc of " + describe(drop)
                                   + "; it shows " + std::to_string(seen.count)
                                   + " pixels of the droplet's colour within " + describe(seen.bounds));
        check(!same(shot, m_start, ControlId::WorkPre), "the voltage display went back to \"0\"");
    }

    XSession& m_x;
    long m_pid;
    QDir m_output;
    const Expected m_expected = expectedRun();
    XWindow m_window = 0;
    QRect m_client;
    QRect m_frame;
    QImage m_start;  // the window as it opened
    QImage m_tabbed; // the focus on "喷油滴", no spray yet
    QImage m_spray1;
    SteadyClock::time_point m_secondSpray;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DISPLAY PID OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each step shows even if the run is cut short
    try {
        XSession x(argv[1]);
        UserSession session(x, std::atol(argv[2]), QDir(QString::fromLocal8Bit(argv[3])));
        session.run();
        return 0;
    } catch (const Failure& failure) {
        std::printf("FAIL: %s\n", failure.what());
        return 1;
    }
}
