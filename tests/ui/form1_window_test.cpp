#include "probe_window.h"
#include "scripted_random.h"
#include "scroll_bar_parts.h"
#include "sim/form1.h"
#include "ui/application.h"
#include "ui/display_box.h"
#include "ui/form1_window.h"
#include "ui/stored_layout.h"
#include "ui/voltage_slider.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

using namespace std::chrono_literals;
using sim::ControlId;

namespace {

// How far the thumb's middle stands from the pointer, in pixels down the bar.
int thumbOffFrom(const QScrollBar* bar, QPoint pointer)
{
    return partOf(bar, QStyle::SC_ScrollBarSlider).center().y() - pointer.y();
}

} // namespace

class TestForm1Window : public QObject
{
    Q_OBJECT

private:
    simtest::ScriptedRandom m_random;
    std::unique_ptr<sim::Window> m_form;
    ProbeWindow* m_model = nullptr; // the form, when it is a probe
    std::unique_ptr<ui::Form1Window> m_window;

    // Start-up as the program does it: model, controls, Load, then show.
    sim::Time m_now{};

    void startWith(std::unique_ptr<sim::Window> form, ui::Form1Window::Clock clock = {})
    {
        m_window.reset();
        m_form = std::move(form);
        m_window = std::make_unique<ui::Form1Window>(*m_form, std::move(clock));
        m_window->load();
        m_window->showCentred();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void start(int voltageAtLoad = -1)
    {
        auto probe = std::make_unique<ProbeWindow>();
        probe->voltageAtLoad = voltageAtLoad;
        m_model = probe.get();
        startWith(std::move(probe));
    }

    // A probe whose slider stands enabled at voltage and whose Load switches on a
    // 20 ms timer, on a clock the test advances by hand from 0.
    void startTicking(int voltage)
    {
        auto probe = std::make_unique<ProbeWindow>();
        probe->voltageAtLoad = voltage;
        probe->timerAtLoad = ControlId::UpSet;
        m_model = probe.get();
        m_now = {};
        startWith(std::move(probe), [this] { return m_now; });
    }

    // One period of the running 20 ms timer passes, and its tick is delivered.
    void tick()
    {
        m_now += 20ms;
        m_window->deliverDueTicks();
    }

    // The program's own form, for what its handlers do.
    void startForm1()
    {
        m_model = nullptr;
        startWith(std::make_unique<sim::Form1>(m_random));
    }

    template <typename W>
    W* widget(ControlId id)
    {
        return qobject_cast<W*>(m_window->control(id));
    }

    ui::VoltageSlider* slider() { return widget<ui::VoltageSlider>(ControlId::Balance); }

private slots:
    void initTestCase() { ui::setUpApplication(); }
    void init() { start(); }
    void cleanup()
    {
        m_window.reset();
        m_form.reset();
        m_model = nullptr;
    }

    // The window opens as stored: title, client size, no maximise button, the focus on
    // Exit, active and centred. Offscreen the frame is an even 2 pixels all round, so
    // there this catches a window left where it was created but not a frame left out of
    // the centring; centredFrame below does, and so does this test when run on an X
    // server under a window manager (QT_QPA_PLATFORM=xcb).
    void windowAtStart()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Vantorel实验"));
        QCOMPARE(m_window->size(), QSize(742, 562));
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(m_window->windowState(), Qt::WindowNoState);
        QCOMPARE(QApplication::focusWidget(), m_window->control(ControlId::Exit));
        QCOMPARE(QApplication::activeWindow(), m_window.get());
        const QPoint offCentre = m_window->frameGeometry().center() - m_window->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 1, qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.1"));
    }

    // Every control at its place with its caption or text and its start state.
    void controlsAtStart_data()
    {
        QTest::addColumn<ControlId>("id");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("UpDown") << ControlId::UpDown << QRect(176, 504, 113, 20) << "加升降电压" << false;
        QTest::newRow("Balance") << ControlId::Balance << QRect(32, 312, 25, 83) << "" << false;
        QTest::newRow("Calculagraph") << ControlId::Calculagraph << QRect(296, 504, 97, 20) << "开始计时" << true;
        QTest::newRow("WorkPre") << ControlId::WorkPre << QRect(64, 280, 65, 33) << "0" << false;
        QTest::newRow("Spray") << ControlId::Spray << QRect(392, 16, 81, 33) << "喷油滴" << true;
        QTest::newRow("Exit") << ControlId::Exit << QRect(664, 528, 73, 33) << "退出" << true;
        QTest::newRow("StartDrop") << ControlId::StartDrop << QRect(40, 502, 113, 20) << "置零" << false;
        QTest::newRow("TimeView") << ControlId::TimeView << QRect(304, 416, 57, 31) << "0" << false;
        QTest::newRow("Frame1") << ControlId::Frame1 << QRect(27, 24, 289, 217) << "" << true;
        QTest::newRow("Label2") << ControlId::Label2 << QRect(368, 419, 25, 25) << "秒" << true;
    }
    void controlsAtStart()
    {
        QFETCH(ControlId, id);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QWidget* w = m_window->control(id);
        QVERIFY(w);
        QCOMPARE(w->geometry(), rect);
        QCOMPARE(w->isEnabled(), enabled);
        QVERIFY(w->isVisible());
        if (auto* b = qobject_cast<QPushButton*>(w))
            QCOMPARE(b->text(), text);
        if (auto* e = qobject_cast<ui::DisplayBox*>(w))
            QCOMPARE(e->text(), text);
        if (auto* l = qobject_cast<QLabel*>(w))
            QCOMPARE(l->text(), text);
    }

    // Each caption is drawn at its size and weight by an installed face that has every
    // one of its characters: no empty boxes.
    void captionFonts_data()
    {
        QTest::addColumn<ControlId>("id");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("longestText");
        QTest::newRow("UpDown") << ControlId::UpDown << 16 << true << "加升降电压置零";
        QTest::newRow("Calculagraph") << ControlId::Calculagraph << 16 << true << "开始停止计时";
        QTest::newRow("WorkPre") << ControlId::WorkPre << 29 << true << "0123456789.,";
        QTest::newRow("Spray") << ControlId::Spray << 19 << false << "喷油滴";
        QTest::newRow("Exit") << ControlId::Exit << 19 << true << "退出";
        QTest::newRow("StartDrop") << ControlId::StartDrop << 16 << true << "恢复平衡电压置零";
        QTest::newRow("TimeView") << ControlId::TimeView << 19 << true << "0123456789.,";
        QTest::newRow("Label2") << ControlId::Label2 << 20 << false << "秒";
    }
    void captionFonts()
    {
        QFETCH(ControlId, id);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QString, longestText);
        const QFont font = m_window->control(id)->font();
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.weight(), bold ? QFont::Bold : QFont::Normal);
        const QFontMetrics metrics(font);
        for (const QChar c : longestText)
            QVERIFY2(metrics.inFont(c),
                     qPrintable(QString("no glyph for %1 in %2").arg(c).arg(QFontInfo(font).family())));
    }

    // The longest caption each button ever shows fits its width.
    void longestCaptionsFit_data()
    {
        QTest::addColumn<ControlId>("id");
        QTest::addColumn<QString>("caption");
        QTest::newRow("StartDrop restores") << ControlId::StartDrop << "恢复平衡电压";
        QTest::newRow("StartDrop zeroes") << ControlId::StartDrop << "平衡电压置零";
        QTest::newRow("UpDown") << ControlId::UpDown << "加升降电压";
        QTest::newRow("Calculagraph") << ControlId::Calculagraph << "停止计时";
        QTest::newRow("Spray") << ControlId::Spray << "喷油滴";
        QTest::newRow("Exit") << ControlId::Exit << "退出";
    }
    void longestCaptionsFit()
    {
        QFETCH(ControlId, id);
        QFETCH(QString, caption);
        const QWidget* button = m_window->control(id);
        QVERIFY(QFontMetrics(button->font()).horizontalAdvance(caption) < button->width() - 4);
    }

    // After the program's own Load the slider stands disabled at 400 with its thumb at
    // the top, the voltage display reads "0", and no timer runs.
    void sliderAtStart()
    {
        startForm1();
        QCOMPARE(slider()->voltage(), 400);
        QVERIFY(!slider()->isEnabled());
        QCOMPARE(slider()->sliderPosition(), slider()->minimum()); // the top end
        const QRect thumb = partOf(slider(), QStyle::SC_ScrollBarSlider);
        const QRect upper = partOf(slider(), QStyle::SC_ScrollBarSubLine);
        QCOMPARE(thumb.top(), upper.bottom() + 1);
        QCOMPARE(widget<ui::DisplayBox>(ControlId::WorkPre)->text(), QStringLiteral("0"));
        QVERIFY(!m_window->findChild<QTimer*>(QStringLiteral("wakeUp"))->isActive()); // no drift, no timer
    }

    // The layout lists every control once, in stored order; timers and pictures are
    // no widgets, and nothing else lacks one.
    void layoutRowsAndWidgets()
    {
        for (std::size_t i = 0; i < ui::kStoredLayout.size(); ++i)
            QCOMPARE(ui::kStoredLayout[i].id, ControlId(i));
        for (const ui::ControlLayout& row : ui::kStoredLayout) {
            const bool drawnByWidget = row.kind != sim::ControlKind::Timer && row.kind != sim::ControlKind::Image;
            QCOMPARE(m_window->control(row.id) != nullptr, drawnByWidget);
        }
    }

    // No two windowed controls overlap, and the label stays clear of the seconds display.
    void controlsDoNotOverlap()
    {
        QList<QWidget*> boxes;
        for (const ui::ControlLayout& row : ui::kStoredLayout)
            if (ui::isWindowed(row.kind) || row.kind == sim::ControlKind::Label)
                boxes << m_window->control(row.id);
        for (int i = 0; i < boxes.size(); ++i)
            for (int j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i]->geometry().intersects(boxes[j]->geometry()),
                         qPrintable(boxes[i]->objectName() + " overlaps " + boxes[j]->objectName()));
    }

    // Tab walks the stored order past what is disabled, and wraps; Shift+Tab goes back.
    void tabCycleAtStart()
    {
        const QList<ControlId> forward{ControlId::Spray, ControlId::Calculagraph, ControlId::Exit, ControlId::Spray};
        for (ControlId expected : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), m_window->control(expected));
        }
        const QList<ControlId> backward{ControlId::Exit, ControlId::Calculagraph, ControlId::Spray};
        for (ControlId expected : backward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), m_window->control(expected));
        }
    }

    // With the slider enabled it joins the cycle between Calculagraph and the buttons after it.
    void tabCycleWithTheSliderEnabled()
    {
        start(250);
        m_window->control(ControlId::Calculagraph)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_window->control(ControlId::Balance));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_window->control(ControlId::Exit)); // UpDown, StartDrop disabled
    }

    // Enter and Space press the focused button, Enter on the slider presses Spray,
    // Esc presses nothing.
    void keysPressButtons_data()
    {
        QTest::addColumn<ControlId>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Enter on Calculagraph")
            << ControlId::Calculagraph << int(Qt::Key_Return) << "Click Calculagraph";
        QTest::newRow("keypad Enter on Spray") << ControlId::Spray << int(Qt::Key_Enter) << "Click Spray";
        QTest::newRow("Space on Calculagraph") << ControlId::Calculagraph << int(Qt::Key_Space) << "Click Calculagraph";
        QTest::newRow("Enter on the slider") << ControlId::Balance << int(Qt::Key_Return) << "Click Spray";
        QTest::newRow("Esc on Calculagraph") << ControlId::Calculagraph << int(Qt::Key_Escape) << "";
        QTest::newRow("Esc on the slider") << ControlId::Balance << int(Qt::Key_Escape) << "";
    }
    void keysPressButtons()
    {
        QFETCH(ControlId, focus);
        QFETCH(int, key);
        QFETCH(QString, expected);
        start(250);
        m_window->control(focus)->setFocus();
        QCOMPARE(QApplication::focusWidget(), m_window->control(focus));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(m_model->log, expected.isEmpty() ? QStringList{} : QStringList{expected});
    }

    // A disabled button and the disabled slider take no mouse input.
    void disabledControlsIgnoreTheMouse()
    {
        QTest::mouseClick(m_window->control(ControlId::StartDrop), Qt::LeftButton);
        QTest::mouseClick(m_window->control(ControlId::UpDown), Qt::LeftButton);
        QTest::mouseClick(slider(), Qt::LeftButton, {}, partOf(slider(), QStyle::SC_ScrollBarAddLine).center());
        QVERIFY(m_model->log.isEmpty());
        QCOMPARE(slider()->voltage(), 400);
    }

    // Each move of the slider by mouse or key changes Value by its step, stops at the
    // ends, and runs Change once when Value changed.
    void sliderMoves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("part"); // a sub-control to click, or
        QTest::addColumn<int>("key");  // a key to press
        QTest::addColumn<int>("expected");
        const int noKey = 0;
        const int noPart = int(QStyle::SC_None);
        QTest::newRow("upper arrow") << 250 << int(QStyle::SC_ScrollBarSubLine) << noKey << 251;
        QTest::newRow("lower arrow") << 250 << int(QStyle::SC_ScrollBarAddLine) << noKey << 249;
        QTest::newRow("track above the thumb") << 250 << int(QStyle::SC_ScrollBarSubPage) << noKey << 260;
        QTest::newRow("track below the thumb") << 250 << int(QStyle::SC_ScrollBarAddPage) << noKey << 240;
        QTest::newRow("Up") << 250 << noPart << int(Qt::Key_Up) << 251;
        QTest::newRow("Down") << 250 << noPart << int(Qt::Key_Down) << 249;
        QTest::newRow("Page Up") << 250 << noPart << int(Qt::Key_PageUp) << 260;
        QTest::newRow("Page Down") << 250 << noPart << int(Qt::Key_PageDown) << 240;
        QTest::newRow("Page Up near the top") << 395 << noPart << int(Qt::Key_PageUp) << 400;
        QTest::newRow("upper arrow at the top") << 400 << int(QStyle::SC_ScrollBarSubLine) << noKey << 400;
        QTest::newRow("Page Down near the bottom") << 4 << noPart << int(Qt::Key_PageDown) << 0;
        QTest::newRow("lower arrow at the bottom") << 0 << int(QStyle::SC_ScrollBarAddLine) << noKey << 0;
        QTest::newRow("Home does nothing") << 250 << noPart << int(Qt::Key_Home) << 250;
        QTest::newRow("End does nothing") << 250 << noPart << int(Qt::Key_End) << 250;
    }
    void sliderMoves()
    {
        QFETCH(int, from);
        QFETCH(int, part);
        QFETCH(int, key);
        QFETCH(int, expected);
        start(from);
        QCOMPARE(slider()->voltage(), from);
        if (key != 0) {
            slider()->setFocus();
            QTest::keyClick(slider(), Qt::Key(key));
        } else {
            QTest::mouseClick(slider(), Qt::LeftButton, {}, partOf(slider(), QStyle::SubControl(part)).center());
        }
        QCOMPARE(slider()->voltage(), expected);
        QCOMPARE(m_model->state().Balance.Value(), expected);
        const QStringList changes =
            expected == from ? QStringList{} : QStringList{"Change " + QString::number(expected)};
        QCOMPARE(m_model->log, changes);
    }

    // The wheel and the middle button leave the voltage alone.
    void wheelAndMiddleButtonDoNothing()
    {
        start(250);
        const QPoint track = partOf(slider(), QStyle::SC_ScrollBarAddPage).center();
        QTest::mouseClick(slider(), Qt::MiddleButton, {}, track);
        QWheelEvent wheel(track, slider()->mapToGlobal(track), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(slider(), &wheel);
        QCOMPARE(slider()->voltage(), 250);
        QVERIFY(m_model->log.isEmpty());
    }

    // A drag of the thumb while a 20 ms timer ticks between its moves: every tick brings
    // the screen in line with the model, yet the thumb stays under the pointer, Value
    // stays as it was, and the release runs Change once, with the value dropped at.
    void dragWhileATimerTicks()
    {
        startTicking(250);
        QPoint pointer = partOf(slider(), QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(slider(), Qt::LeftButton, {}, pointer);
        for (int move = 1; move <= 6; ++move) {
            pointer += QPoint(0, 2);
            QTest::mouseMove(slider(), pointer);
            tick();
            QVERIFY2(std::abs(thumbOffFrom(slider(), pointer)) <= 1,
                     qPrintable(QString("move %1: thumb %2 px off").arg(move).arg(thumbOffFrom(slider(), pointer))));
        }
        QCOMPARE(m_model->ticks(), 6);
        QVERIFY(m_model->changes().isEmpty());
        QCOMPARE(m_model->state().Balance.Value(), 250);

        QTest::mouseRelease(slider(), Qt::LeftButton, {}, pointer);
        const int dropped = slider()->voltage();
        QVERIFY2(dropped < 250 - 100, qPrintable(QString::number(dropped))); // 12 px down is some 150 volts
        QCOMPARE(m_model->changes(), QStringList{"Change " + QString::number(dropped)});
        QCOMPARE(int(m_model->state().Balance.Value()), dropped);
        tick();
        QCOMPARE(slider()->voltage(), dropped);
    }

    // A window minimised in the middle of a drag calls the drag off: the release after
    // the restore chooses nothing, and the thumb shows the model again, also the value
    // a later handler sets.
    void dragCalledOffByMinimising()
    {
        startTicking(250);
        m_model->assignOnClick = 300;
        QPoint pointer = partOf(slider(), QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(slider(), Qt::LeftButton, {}, pointer);
        pointer += QPoint(0, 10);
        QTest::mouseMove(slider(), pointer);
        m_window->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        m_window->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        QTest::mouseRelease(slider(), Qt::LeftButton, {}, pointer);
        QVERIFY(!slider()->isSliderDown());
        QVERIFY(m_model->changes().isEmpty());
        QCOMPARE(slider()->voltage(), 250);

        QTest::keyClick(slider(), Qt::Key_Return); // presses Spray, which sets 300
        QCOMPARE(m_model->changes(), QStringList{"Change 300"});
        QCOMPARE(slider()->voltage(), 300);
    }

    // A handler that sets Value while the thumb is held (Enter on the slider presses
    // Spray) leaves the thumb under the pointer. Dropped where it was picked up, the
    // thumb then shows the handler's value; dropped elsewhere, it chooses its own.
    void valueSetWhileTheThumbIsHeld_data()
    {
        QTest::addColumn<int>("dragBy");
        QTest::addColumn<bool>("userWins");
        QTest::newRow("dropped where picked up") << 0 << false;
        QTest::newRow("dropped lower") << 8 << true;
    }
    void valueSetWhileTheThumbIsHeld()
    {
        QFETCH(int, dragBy);
        QFETCH(bool, userWins);
        startTicking(250);
        m_model->assignOnClick = 300;
        const QPoint grip = partOf(slider(), QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(slider(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(slider(), grip + QPoint(0, dragBy));
        QTest::keyClick(slider(), Qt::Key_Return);
        tick();
        QCOMPARE(m_model->changes(), QStringList{"Change 300"});
        QVERIFY(std::abs(thumbOffFrom(slider(), grip + QPoint(0, dragBy))) <= 1);

        QTest::mouseRelease(slider(), Qt::LeftButton, {}, grip + QPoint(0, dragBy));
        QCOMPARE(slider()->voltage(), int(m_model->state().Balance.Value()));
        if (userWins) {
            QVERIFY(slider()->voltage() < 250);
            QCOMPARE(m_model->changes().size(), 2);
        } else {
            QCOMPARE(slider()->voltage(), 300);
            QCOMPARE(m_model->changes().size(), 1);
        }
    }

    // Holding an arrow or the track repeats its step while the timers tick: each step
    // runs Change once, one step on from the last, and the slider and Value agree.
    void heldArrowOrTrackRepeatsWhileATimerTicks_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("step");
        QTest::newRow("upper arrow") << int(QStyle::SC_ScrollBarSubLine) << 1;
        QTest::newRow("lower arrow") << int(QStyle::SC_ScrollBarAddLine) << -1;
        QTest::newRow("track below the thumb") << int(QStyle::SC_ScrollBarAddPage) << -10;
    }
    void heldArrowOrTrackRepeatsWhileATimerTicks()
    {
        QFETCH(int, part);
        QFETCH(int, step);
        startTicking(250);
        const QRect where = partOf(slider(), QStyle::SubControl(part));
        // On the track, far below the thumb, so that it has room to repeat.
        const QPoint pointer =
            part == QStyle::SC_ScrollBarAddPage ? QPoint(where.center().x(), where.bottom() - 1) : where.center();
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [this] { tick(); });
        ticker.start(5);
        QTest::mousePress(slider(), Qt::LeftButton, {}, pointer);
        QTRY_VERIFY(m_model->changes().size() >= 4); // the first step, then the repeats
        QTest::mouseRelease(slider(), Qt::LeftButton, {}, pointer);
        ticker.stop();

        const QStringList changes = m_model->changes();
        for (qsizetype i = 0; i < changes.size(); ++i)
            QCOMPARE(changes[i], "Change " + QString::number(250 + step * (i + 1)));
        QCOMPARE(slider()->voltage(), int(m_model->state().Balance.Value()));
        // The timer's ticks came between the steps, not only before or after them.
        const qsizetype firstChange = m_model->log.indexOf(changes.first());
        const qsizetype lastChange = m_model->log.indexOf(changes.last());
        QVERIFY(m_model->log.mid(firstChange, lastChange - firstChange).filter(QStringLiteral("Tick")).size() > 0);
    }

    // A screen reader hears the voltage, 0 to 400, not the widget's negated range, and
    // setting it moves the slider as a user's move does: clamped, one Change if it
    // changed, nothing while the slider is disabled.
    void sliderSpeaksTheVoltage_data()
    {
        QTest::addColumn<int>("from"); // -1: the start state, slider disabled at 400
        QTest::addColumn<double>("set");
        QTest::addColumn<int>("expected");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("a new value") << 250 << 300.0 << 300;
        QTest::newRow("the same value") << 250 << 250.0 << 250;
        QTest::newRow("a fraction rounds") << 250 << 260.6 << 261;
        QTest::newRow("past the top") << 250 << 1e12 << 400;
        QTest::newRow("past the bottom") << 250 << -1e12 << 0;
        QTest::newRow("not a number") << 250 << nan << 250;
        QTest::newRow("disabled") << -1 << 300.0 << 400;
    }
    void sliderSpeaksTheVoltage()
    {
        QFETCH(int, from);
        QFETCH(double, set);
        QFETCH(int, expected);
        start(from);
        const int shown = from < 0 ? 400 : from;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::ScrollBar);
        QCOMPARE(bool(accessible->state().disabled), from < 0);
        QAccessibleValueInterface* value = accessible->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 400);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        QCOMPARE(value->currentValue().toInt(), shown);
        QCOMPARE(accessible->text(QAccessible::Value), QString::number(shown));

        value->setCurrentValue(set);
        QCOMPARE(value->currentValue().toInt(), expected);
        QCOMPARE(slider()->voltage(), expected);
        QCOMPARE(int(m_model->state().Balance.Value()), expected);
        QCOMPARE(m_model->changes(),
                 expected == shown ? QStringList{} : QStringList{"Change " + QString::number(expected)});
    }

    // An assistive technology reads each display as the reading it shows, before and
    // after the reading changes.
    void displaysSpeakTheirReadings()
    {
        startForm1();
        QAccessibleInterface* voltage = QAccessible::queryAccessibleInterface(m_window->control(ControlId::WorkPre));
        QAccessibleInterface* seconds = QAccessible::queryAccessibleInterface(m_window->control(ControlId::TimeView));
        QVERIFY(voltage && seconds);
        QCOMPARE(voltage->role(), QAccessible::StaticText);
        QVERIFY(voltage->state().disabled);
        QCOMPARE(voltage->text(QAccessible::Value), QStringLiteral("0"));
        QCOMPARE(seconds->text(QAccessible::Name), QStringLiteral("0"));

        QTest::mouseClick(m_window->control(ControlId::Spray), Qt::LeftButton);
        const QString reading = QString::fromStdString(m_form->state().WorkPre.Text);
        QVERIFY(reading != QStringLiteral("0"));
        QCOMPARE(voltage->text(QAccessible::Value), reading);
        QCOMPARE(voltage->text(QAccessible::Name), reading);
    }

    // A click of Exit ends the program: the event loop ends and the window goes.
    void exitEndsTheEventLoop()
    {
        startForm1();
        QEventLoop loop;
        QSignalSpy ended(m_window.get(), &ui::Form1Window::programEnded);
        connect(m_window.get(), &ui::Form1Window::programEnded, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, this, [this] { QTest::mouseClick(m_window->control(ControlId::Exit), Qt::LeftButton); });
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(ended.size(), 1);
        QVERIFY(m_form->ended());
        QVERIFY(!m_window->isVisible());
    }

    // Enter right after start presses Exit, which has the focus; closing the frame
    // ends the program too, without running a handler.
    void enterAtStartAndClosingEndTheProgram()
    {
        startForm1();
        QSignalSpy ended(m_window.get(), &ui::Form1Window::programEnded);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ended.size(), 1);
        QVERIFY(m_form->ended());

        start();
        QSignalSpy closed(m_window.get(), &ui::Form1Window::programEnded);
        m_window->close();
        QCOMPARE(closed.size(), 1);
        QVERIFY(m_model->log.isEmpty());
    }

    // Resizing moves nothing, and a maximise asked for anyway is undone.
    void resizingMovesNothingAndMaximiseIsUndone()
    {
        QList<QRect> before;
        for (const ui::ControlLayout& row : ui::kStoredLayout)
            if (QWidget* w = m_window->control(row.id))
                before << w->geometry();
        m_window->resize(900, 700);
        m_window->resize(400, 300);
        QList<QRect> after;
        for (const ui::ControlLayout& row : ui::kStoredLayout)
            if (QWidget* w = m_window->control(row.id))
                after << w->geometry();
        QCOMPARE(after, before);

        m_window->resize(742, 562);
        m_window->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(!(m_window->windowState() & Qt::WindowMaximized));
    }

    // Left to its own clock, the window wakes for a running timer's ticks by itself,
    // and once no timer runs it sleeps. Its wake-up timer is its own child, named
    // wakeUp, for the bench to find and watch.
    void windowWakesForItsTimers()
    {
        auto probe = std::make_unique<ProbeWindow>();
        probe->ticksToRun = 2;
        m_model = probe.get();
        startWith(std::move(probe));
        auto* wakeUp = m_window->findChild<QTimer*>(QStringLiteral("wakeUp"), Qt::FindDirectChildrenOnly);
        QVERIFY(wakeUp);
        QVERIFY(!wakeUp->isActive());

        QTest::mouseClick(m_window->control(ControlId::Calculagraph), Qt::LeftButton);
        QVERIFY(wakeUp->isActive());
        QTRY_COMPARE(m_model->ticks(), 2);
        QVERIFY(!wakeUp->isActive());
    }
};

QTEST_MAIN(TestForm1Window)
#include "form1_window_test.moc"
