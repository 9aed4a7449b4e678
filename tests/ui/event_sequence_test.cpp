#include "scroll_bar_parts.h"
#include "sim/form1.h"
#include "sim/random_source.h"
#include "ui/application.h"
#include "ui/classic_colours.h"
#include "ui/display_box.h"
#include "ui/form1_window.h"
#include "ui/pixels.h"
#include "ui/stored_layout.h"
#include "ui/voltage_slider.h"

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

using sim::ControlId;
using namespace std::chrono_literals;

namespace {

constexpr std::uint64_t kFirstSeed = 1;
constexpr int kSequences = 64;
constexpr int kEventsPerSequence = 300;

constexpr std::array<ControlId, 5> kButtons{ControlId::Spray, ControlId::Exit, ControlId::StartDrop, ControlId::UpDown,
                                            ControlId::Calculagraph};

// Frame1's own rectangle in its twips, and what its children draw over each shape.
constexpr ui::TwipRect kField{0, 0, 4335, 3255};
constexpr QRgb kDropColour = ui::classicColour(ui::SystemColour::WindowBackground);
constexpr QRgb kMistColour = qRgb(255, 255, 255);

/// The lines stacked above a shape: every line stored before it in the frame.
std::vector<sim::Line> linesAbove(const sim::Form1State& s, bool droplet)
{
    if (!droplet)
        return {s.tier[9]};
    return {s.tier[9], s.range[7], s.range[6], s.tier[8], s.tier[7], s.tier[3]};
}

ui::TwipRect rectOf(const sim::Shape& shape)
{
    return {shape.Left, shape.Top, shape.Width, shape.Height};
}

/// Whether a line, one pixel wide, passes within a pixel of a pixel of the field.
bool lineNear(const sim::Line& line, QPoint pixel)
{
    if (line.X1 == line.X2) // vertical
        return std::abs(ui::pixelEdge(line.X1) - pixel.x()) <= 1;
    return std::abs(ui::pixelEdge(line.Y1) - pixel.y()) <= 1;
}

/// What the field of view shows of the droplet and the mist: each visible shape that
/// lies wholly inside shows its colour at its centre, unless a line drawn above it
/// passes there, and then somewhere in its rectangle; the centre of a hidden shape
/// is not white unless a visible shape covers it. Returns what is wrong, or nothing.
QString fieldProblems(const sim::Form1State& s, const QImage& field)
{
    struct Drawn
    {
        const sim::Shape* shape;
        QRgb colour;
        bool droplet;
        QString name;
    };
    std::vector<Drawn> shapes{{&s.theDrop, kDropColour, true, QStringLiteral("theDrop")}};
    for (std::size_t i = 0; i < s.Float.size(); ++i)
        shapes.push_back({&s.Float[i], kMistColour, false, QStringLiteral("Float(%1)").arg(i)});

    std::vector<QRect> visible;
    for (const Drawn& d : shapes)
        if (const auto p = ui::clippedToPixels(rectOf(*d.shape), kField); p && d.shape->Visible)
            visible.push_back(p->adjusted(-1, -1, 1, 1));

    auto anyPixelOf = [&](const QRect& r, QRgb colour) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (field.pixel(x, y) == colour)
                    return true;
        return false;
    };
    QString problems;
    for (const Drawn& d : shapes) {
        const ui::TwipRect r = rectOf(*d.shape);
        const bool inside = r.left >= kField.left && r.top >= kField.top && r.right() <= kField.right()
                            && r.bottom() <= kField.bottom();
        if (!inside)
            continue;
        const QRect pixels = ui::toPixels(r);
        const QPoint centre = pixels.center();
        const QRgb found = field.pixel(centre);
        if (d.shape->Visible) {
            bool crossed = false;
            for (const sim::Line& line : linesAbove(s, d.droplet))
                crossed = crossed || lineNear(line, centre);
            if (crossed ? !anyPixelOf(pixels, d.colour) : found != d.colour)
                problems += QStringLiteral(" %1 visible at (%2, %3) twips shows no colour %4 at pixel (%5, %6): %7;")
                                .arg(d.name)
                                .arg(r.left)
                                .arg(r.top)
                                .arg(d.colour, 0, 16)
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(found, 0, 16);
        } else if (found == kMistColour || found == kDropColour) {
            bool covered = false;
            for (const QRect& v : visible)
                covered = covered || v.contains(centre);
            if (!covered)
                problems += QStringLiteral(" %1 hidden at (%2, %3) twips still shows at pixel (%4, %5);")
                                .arg(d.name)
                                .arg(r.left)
                                .arg(r.top)
                                .arg(centre.x())
                                .arg(centre.y());
        }
    }
    return problems;
}

/// One generated sequence on a fresh window: real mouse and key input through the
/// window's platform window, the clock moved by hand, and after every event a check
/// that each widget shows exactly what the model holds.
///
/// Exit is never pressed in the middle of a sequence: a click that would land on it
/// and an Enter or Space while it has the focus are skipped. Some sequences end by
/// pressing it for real, and then check that the program has ended.
class Sequence
{
public:
    explicit Sequence(std::uint64_t seed)
        : m_seed(seed)
        , m_generator(seed)
    {}

    /// What went wrong first, with the seed and the events that led there; or nothing.
    std::optional<QString> play()
    {
        m_window.load();
        m_window.showCentred();
        if (!QTest::qWaitForWindowActive(&m_window))
            return failure(QStringLiteral("the window did not become active"));
        if (auto problem = check())
            return failure(*problem);
        for (int i = 0; i < kEventsPerSequence; ++i) {
            if (!step())
                continue;
            if (auto problem = check())
                return failure(*problem);
        }
        if (uniform(0, 3) == 0)
            return pressExit();
        return std::nullopt;
    }

private:
    std::int64_t uniform(std::int64_t lo, std::int64_t hi)
    {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(m_generator);
    }

    QWidget* widget(ControlId id) const { return m_window.control(id); }
    ui::VoltageSlider* slider() const { return static_cast<ui::VoltageSlider*>(widget(ControlId::Balance)); }
    QWindow* platformWindow() { return m_window.windowHandle(); }

    QPoint randomPointIn(const QRect& r)
    {
        return {int(uniform(r.left(), r.right())), int(uniform(r.top(), r.bottom()))};
    }

    /// Runs one random event; false when it was skipped: a click outside the window as
    /// it is sized now, or a press of Exit.
    bool step()
    {
        const auto roll = uniform(0, 99);
        if (roll < 18)
            return click(randomPointIn(widget(kButtons[std::size_t(uniform(0, kButtons.size() - 1))])->geometry()));
        if (roll < 30)
            return click(pointOnSlider());
        if (roll < 40)
            return click(randomPointIn(m_window.rect()));
        if (roll < 68)
            return key();
        if (roll < 90) {
            advance(std::chrono::milliseconds(uniform(1, 50)));
            return true;
        }
        if (roll < 93) {
            const auto ticks = uniform(50, 500);
            log(QStringLiteral("hold for %1 ticks of 20 ms").arg(ticks));
            runClock(ticks);
            return true;
        }
        if (roll < 95) {
            const QSize size(int(uniform(200, 1000)), int(uniform(150, 800)));
            log(QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height()));
            m_window.resize(size);
            return true;
        }
        if (roll < 97) {
            minimiseAndRestore();
            return true;
        }
        return drag();
    }

    /// A point of the slider, in the window: on one of its arrows, on the track above
    /// or below the thumb, or on the thumb.
    QPoint pointOnSlider()
    {
        static constexpr std::array<QStyle::SubControl, 5> kParts{
            QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubPage,
            QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSlider};
        const QRect part = partOf(slider(), kParts[std::size_t(uniform(0, kParts.size() - 1))]);
        if (part.isEmpty()) // the track on the side where the thumb stands at its end
            return slider()->geometry().center();
        return slider()->mapTo(&m_window, randomPointIn(part));
    }

    /// A click where a person can click: inside the window as it is sized now. Mostly
    /// with the left button, now and then a double click or the right or middle button.
    bool click(QPoint p)
    {
        if (!m_window.rect().contains(p) || m_window.childAt(p) == widget(ControlId::Exit))
            return false;
        const auto kind = uniform(0, 19);
        const Qt::MouseButton button = kind == 0 ? Qt::RightButton : kind == 1 ? Qt::MiddleButton : Qt::LeftButton;
        const bool twice = kind == 2;
        log(QStringLiteral("%1 at (%2, %3) on %4")
                .arg(twice                        ? "double click"
                     : button == Qt::RightButton  ? "right click"
                     : button == Qt::MiddleButton ? "middle click"
                                                  : "click")
                .arg(p.x())
                .arg(p.y())
                .arg(nameAt(p)));
        if (twice)
            QTest::mouseDClick(platformWindow(), button, {}, p);
        else
            QTest::mouseClick(platformWindow(), button, {}, p);
        return true;
    }

    /// A press on the slider, mostly on its thumb, moved up or down past either end,
    /// held still while the clock runs on, and released, within the window.
    bool drag()
    {
        const QRect r = slider()->geometry();
        const QPoint from = uniform(0, 2)
                                ? slider()->mapTo(&m_window, partOf(slider(), QStyle::SC_ScrollBarSlider).center())
                                : randomPointIn(r);
        const QPoint to(from.x(), std::min(int(uniform(r.top() - 40, r.bottom() + 40)), m_window.height() - 1));
        if (!m_window.rect().contains(from))
            return false;
        const auto ticks = uniform(0, 3);
        log(QStringLiteral("drag on the slider from y %1 to y %2, held for %3 ticks of 20 ms")
                .arg(from.y())
                .arg(to.y())
                .arg(ticks));
        QTest::mousePress(platformWindow(), Qt::LeftButton, {}, from);
        QTest::mouseMove(platformWindow(), (from + to) / 2);
        QTest::mouseMove(platformWindow(), to);
        const bool dragging = slider()->isSliderDown();
        const int held = -slider()->sliderPosition();
        for (std::int64_t k = 0; k < ticks; ++k) {
            m_now += 20ms;
            m_window.deliverDueTicks(); // the thumb is under the mouse: the screen is checked after the release
        }
        const int shown = -slider()->sliderPosition();
        QTest::mouseRelease(platformWindow(), Qt::LeftButton, {}, to);
        if (dragging && m_model.state().Balance.Value() != held)
            m_pendingProblem = QStringLiteral("the thumb was dragged to %1, shown at %2 before the release, and "
                                              "the slider stands at %3 after it")
                                   .arg(held)
                                   .arg(shown)
                                   .arg(m_model.state().Balance.Value());
        return true;
    }

    bool key()
    {
        struct Key
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
            bool presses; // presses the focused button
        };
        static const std::array<Key, 10> kKeys{{
            {Qt::Key_Tab, Qt::NoModifier, "Tab", false},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", false},
            {Qt::Key_Return, Qt::NoModifier, "Enter", true},
            {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter", true},
            {Qt::Key_Space, Qt::NoModifier, "Space", true},
            {Qt::Key_Escape, Qt::NoModifier, "Esc", false},
            {Qt::Key_Up, Qt::NoModifier, "Up", false},
            {Qt::Key_Down, Qt::NoModifier, "Down", false},
            {Qt::Key_PageUp, Qt::NoModifier, "Page Up", false},
            {Qt::Key_PageDown, Qt::NoModifier, "Page Down", false},
        }};
        const Key& k = kKeys[std::size_t(uniform(0, kKeys.size() - 1))];
        if (k.presses && m_window.focusWidget() == widget(ControlId::Exit))
            return false;
        log(QStringLiteral("%1 on %2").arg(QLatin1String(k.name), nameOf(m_window.focusWidget())));
        QTest::keyClick(platformWindow(), k.key, k.modifiers);
        return true;
    }

    /// Moves the clock on by steps of 20 ms, checking the screen after each.
    void runClock(std::int64_t steps)
    {
        for (std::int64_t k = 0; k < steps && !m_pendingProblem; ++k) {
            m_now += 20ms;
            m_window.deliverDueTicks();
            // The field's picture is looked at once the clock stops: grabbing it at every
            // step of a long hold would cost more than all the rest.
            m_pendingProblem = screenProblems(k + 1 == steps);
        }
    }

    void advance(sim::Time by)
    {
        m_now += by;
        log(QStringLiteral("clock +%1 ms").arg(std::chrono::duration_cast<std::chrono::milliseconds>(by).count()));
        m_window.deliverDueTicks();
    }

    void minimiseAndRestore()
    {
        const auto ticks = uniform(1, 100);
        log(QStringLiteral("minimise, %1 ticks of 20 ms, restore").arg(ticks));
        m_window.setWindowState(Qt::WindowMinimized);
        runClock(ticks);
        m_window.setWindowState(Qt::WindowNoState);
        m_window.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_window) && !m_pendingProblem)
            m_pendingProblem = QStringLiteral("the restored window did not become active");
    }

    /// Presses Exit by one of the ways a person would, and checks that the program ends
    /// and the ended window takes nothing more.
    std::optional<QString> pressExit()
    {
        QSignalSpy ended(&m_window, &ui::Form1Window::programEnded);
        QWidget* exit = widget(ControlId::Exit);
        if (uniform(0, 2) == 0) {
            m_window.resize(742, 562);
            log(QStringLiteral("click Exit"));
            QTest::mouseClick(platformWindow(), Qt::LeftButton, {}, exit->geometry().center());
        } else {
            const bool space = uniform(0, 1) == 0;
            log(QStringLiteral("Tab to Exit, then %1").arg(space ? "Space" : "Enter"));
            for (int i = 0; i < 10 && m_window.focusWidget() != exit; ++i)
                QTest::keyClick(platformWindow(), Qt::Key_Tab);
            QTest::keyClick(platformWindow(), space ? Qt::Key_Space : Qt::Key_Return);
        }
        if (ended.size() != 1 || !m_model.ended() || m_window.isVisible())
            return failure(QStringLiteral("Exit did not end the program: %1 signals, model ended %2, visible %3")
                               .arg(ended.size())
                               .arg(m_model.ended())
                               .arg(m_window.isVisible()));
        const sim::Form1State before = m_model.state();
        m_now += 1s;
        m_window.deliverDueTicks();
        if (!(m_model.state() == before) || ended.size() != 1)
            return failure(QStringLiteral("the ended program went on"));
        return std::nullopt;
    }

    QString nameOf(const QWidget* w) const { return w ? w->objectName() : QStringLiteral("nothing"); }
    QString nameAt(QPoint p) const
    {
        const QWidget* w = m_window.childAt(p);
        return w ? w->objectName() : QStringLiteral("the window");
    }

    void log(const QString& event) { m_log << event; }

    QString failure(const QString& problem) const
    {
        QString text =
            QStringLiteral("seed %1, after event %2: %3\nevents:").arg(m_seed).arg(m_log.size()).arg(problem);
        for (int i = 0; i < m_log.size(); ++i)
            text += QStringLiteral("\n  %1. %2").arg(i + 1).arg(m_log[i]);
        return text;
    }

    /// What an event found wrong, inside it or after it; or nothing.
    std::optional<QString> check()
    {
        if (m_pendingProblem)
            return std::exchange(m_pendingProblem, std::nullopt);
        return screenProblems(true);
    }

    /// Every widget against the model; what differs, or nothing.
    std::optional<QString> screenProblems(bool withField)
    {
        const sim::Form1State& s = m_model.state();
        QString problems;
        auto compare = [&problems](const QWidget* w, const QString& shown, const std::string& text, bool enabled) {
            if (shown != QString::fromStdString(text) || w->isEnabled() != enabled)
                problems += QStringLiteral(" %1 shows \"%2\" %3, the model \"%4\" %5;")
                                .arg(w->objectName(), shown)
                                .arg(w->isEnabled())
                                .arg(QString::fromStdString(text))
                                .arg(enabled);
        };
        for (ControlId id : kButtons)
            compare(widget(id), static_cast<QPushButton*>(widget(id))->text(), s.button(id)->Caption,
                    s.button(id)->Enabled);
        for (ControlId id : {ControlId::WorkPre, ControlId::TimeView})
            compare(widget(id), static_cast<ui::DisplayBox*>(widget(id))->text(), s.textBox(id)->Text,
                    s.textBox(id)->Enabled);
        const ui::VoltageSlider* bar = slider();
        if (bar->voltage() != s.Balance.Value() || -bar->sliderPosition() != s.Balance.Value()
            || bar->isEnabled() != s.Balance.Enabled)
            problems += QStringLiteral(" the slider shows %1 with its thumb at %2, enabled %3; the model %4, %5;")
                            .arg(bar->voltage())
                            .arg(-bar->sliderPosition())
                            .arg(bar->isEnabled())
                            .arg(s.Balance.Value())
                            .arg(s.Balance.Enabled);

        const QWidget* focus = m_window.focusWidget();
        const bool canTakeFocus = focus && focus->isEnabled()
                                  && (qobject_cast<const QPushButton*>(focus) || focus == widget(ControlId::Balance));
        if (!canTakeFocus)
            problems +=
                QStringLiteral(" the focus is on %1 (enabled %2);").arg(nameOf(focus)).arg(focus && focus->isEnabled());

        for (const ui::ControlLayout& row : ui::kStoredLayout)
            if (const QWidget* w = widget(row.id); w && w->geometry() != ui::toPixels(row.rect))
                problems += QStringLiteral(" %1 moved;").arg(w->objectName());

        if (withField)
            problems += fieldProblems(s, widget(ControlId::Frame1)->grab().toImage());

        if (problems.isEmpty())
            return std::nullopt;
        return problems;
    }

    std::uint64_t m_seed;
    std::mt19937_64 m_generator;
    sim::FixedSequenceRandom m_random;
    sim::Form1 m_model{m_random};
    sim::Time m_now = 1s;
    ui::Form1Window m_window{m_model, [this] { return m_now; }};
    QStringList m_log;
    std::optional<QString> m_pendingProblem; // found inside a compound event
};

} // namespace

/// Random clicks, keys, resizes, minimising and ticks: after each, the screen shows
/// exactly the model.
class TestEventSequences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(); }

    void screenFollowsTheModel_data()
    {
        QTest::addColumn<quint64>("seed");
        for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kSequences; ++seed)
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64(seed);
    }
    void screenFollowsTheModel()
    {
        QFETCH(quint64, seed);
        Sequence sequence(seed);
        const auto failure = sequence.play();
        QVERIFY2(!failure, failure ? qPrintable(*failure) : "");
    }

    // A spray shows the droplet and all 17 particles in the field, each in its colour.
    void fieldShowsTheDropletAndTheMist()
    {
        sim::FixedSequenceRandom random;
        sim::Form1 model(random);
        ui::Form1Window window(model);
        window.load();
        window.showCentred();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          window.control(ControlId::Spray)->geometry().center());
        QVERIFY(model.state().theDrop.Visible);
        QCOMPARE(fieldProblems(model.state(), window.control(ControlId::Frame1)->grab().toImage()), QString());
    }

    // A thumb dragged and held while the mist's timer ticks stays under the mouse, and
    // its release sets the voltage where it was dropped.
    void draggedThumbSurvivesTicks()
    {
        sim::FixedSequenceRandom random;
        sim::Form1 model(random);
        sim::Time now = 1s;
        ui::Form1Window window(model, [&now] { return now; });
        window.load();
        window.showCentred();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWindow* platform = window.windowHandle();
        QTest::mouseClick(platform, Qt::LeftButton, {}, window.control(ControlId::Spray)->geometry().center());
        auto* bar = static_cast<ui::VoltageSlider*>(window.control(ControlId::Balance));
        const QPoint grip = bar->mapTo(&window, partOf(bar, QStyle::SC_ScrollBarSlider).center());
        QTest::mousePress(platform, Qt::LeftButton, {}, grip);
        QTest::mouseMove(platform, grip + QPoint(0, 20));
        const int dragged = bar->voltage() == -bar->sliderPosition() ? -1 : -bar->sliderPosition();
        QVERIFY(dragged >= 0);
        now += 60ms; // three ticks of the mist
        window.deliverDueTicks();
        QCOMPARE(-bar->sliderPosition(), dragged);
        QTest::mouseRelease(platform, Qt::LeftButton, {}, grip + QPoint(0, 20));
        QCOMPARE(int(model.state().Balance.Value()), dragged);
    }
};

QTEST_MAIN(TestEventSequences)
#include "event_sequence_test.moc"
