#include "scroll_bar_parts.h"
#include "sim/form1.h"
#include "sim/random_source.h"
#include "ui/application.h"
#include "ui/form1_window.h"
#include "ui/stored_layout.h"
#include "ui/voltage_slider.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>

using sim::ControlId;

namespace {

/// A window model whose handlers only record what reaches them. At load it can
/// enable the slider and set it, the state a spray would leave, so that the slider's
/// keys and mouse can be tried before the experiment's handlers exist.
class ProbeWindow final : public sim::Window
{
public:
    QStringList log;
    int voltageAtLoad = -1;
    int ticksToRun = 0; // a click of Calculagraph runs StopWatch for this many ticks

protected:
    void onLoad() override
    {
        if (voltageAtLoad >= 0) {
            controls().Balance.Enabled = true;
            assignBalanceValue(voltageAtLoad);
            log.clear();
        }
    }
    void onClick(ControlId button) override
    {
        log << "Click " + QString::fromUtf8(sim::controlName(button).data());
        if (button == ControlId::Calculagraph && ticksToRun > 0)
            controls().StopWatch.Enabled = true;
    }
    void onTimer(ControlId timer) override
    {
        log << "Tick " + QString::fromUtf8(sim::controlName(timer).data()) + " at "
                   + QString::number(std::chrono::duration_cast<std::chrono::milliseconds>(now()).count());
        if (--ticksToRun == 0)
            controls().StopWatch.Enabled = false;
    }
    void onBalanceChange() override { log << "Change " + QString::number(state().Balance.Value()); }
};

} // namespace

class TestForm1Window : public QObject
{
    Q_OBJECT

private:
    sim::ScriptedRandom m_random;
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

    // The window opens as stored: title, client size, teal, no maximise button.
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
        if (auto* e = qobject_cast<QLineEdit*>(w))
            QCOMPARE(e->text(), text);
        if (auto* l = qobject_cast<QLabel*>(w))
            QCOMPARE(l->text(), text);
    }

    // Each caption is asked for by its face name at its size and weight, and is drawn
    // by an installed face that has every one of its characters: no empty boxes.
    void captionFonts_data()
    {
        QTest::addColumn<ControlId>("id");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("longestText");
        QTest::newRow("UpDown") << ControlId::UpDown << "楷体_GB2312" << 16 << true << "加升降电压置零";
        QTest::newRow("Calculagraph") << ControlId::Calculagraph << "楷体_GB2312" << 16 << true << "开始停止计时";
        QTest::newRow("WorkPre") << ControlId::WorkPre << "宋体" << 29 << true << "0123456789.,";
        QTest::newRow("Spray") << ControlId::Spray << "隶书" << 19 << false << "喷油滴";
        QTest::newRow("Exit") << ControlId::Exit << "宋体" << 19 << true << "退出";
        QTest::newRow("StartDrop") << ControlId::StartDrop << "楷体_GB2312" << 16 << true << "恢复平衡电压置零";
        QTest::newRow("TimeView") << ControlId::TimeView << "宋体" << 19 << true << "0123456789.,";
        QTest::newRow("Label2") << ControlId::Label2 << "宋体" << 20 << false << "秒";
    }
    void captionFonts()
    {
        QFETCH(ControlId, id);
        QFETCH(QString, face);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QString, longestText);
        const QFont font = m_window->control(id)->font();
        QCOMPARE(font.family(), face);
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

    // The slider stands at 400 with its thumb at the top, and Load ran no Change.
    void sliderAtStart()
    {
        QCOMPARE(slider()->voltage(), 400);
        QCOMPARE(slider()->sliderPosition(), slider()->minimum()); // the top end
        const QRect thumb = partOf(slider(), QStyle::SC_ScrollBarSlider);
        const QRect upper = partOf(slider(), QStyle::SC_ScrollBarSubLine);
        QCOMPARE(thumb.top(), upper.bottom() + 1);
        QVERIFY(m_model->log.isEmpty());
    }

    // The layout lists every control once, in stored order; timers and pictures are
    // no widgets, and nothing else lacks one.
    void layoutRowsAndWidgets()
    {
        for (std::size_t i = 0; i < ui::kStoredLayout.size(); ++i)
            QCOMPARE(ui::kStoredLayout[i].id, ControlId(i));
        for (const ui::ControlLayout& row : ui::kStoredLayout) {
            const bool drawnByWidget = row.kind != ui::ControlKind::Timer && row.kind != ui::ControlKind::Image;
            QCOMPARE(m_window->control(row.id) != nullptr, drawnByWidget);
        }
    }

    // No two windowed controls overlap, and the label stays clear of the seconds display.
    void controlsDoNotOverlap()
    {
        QList<QWidget*> boxes;
        for (const ui::ControlLayout& row : ui::kStoredLayout)
            if (ui::isWindowed(row.kind) || row.kind == ui::ControlKind::Label)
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

    // A drag changes Value once, at the release, and nothing while the thumb moves.
    void dragChangesOnceAtRelease()
    {
        start(250);
        const QPoint grip = partOf(slider(), QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(slider(), Qt::LeftButton, {}, grip);
        for (int dy = 2; dy <= 12; dy += 2)
            QTest::mouseMove(slider(), grip + QPoint(0, dy));
        QVERIFY(m_model->log.isEmpty());
        QCOMPARE(m_model->state().Balance.Value(), 250);
        QTest::mouseRelease(slider(), Qt::LeftButton, {}, grip + QPoint(0, 12));
        QCOMPARE(m_model->log.size(), 1);
        QVERIFY(m_model->state().Balance.Value() < 250); // dragged down, so a lower voltage
        QCOMPARE(slider()->voltage(), int(m_model->state().Balance.Value()));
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

    // The window wakes for the next due tick and delivers all ticks due by its clock,
    // in order; while no timer runs it arms nothing.
    void ticksFollowTheClock()
    {
        using namespace std::chrono_literals;
        auto probe = std::make_unique<ProbeWindow>();
        probe->ticksToRun = 3;
        m_model = probe.get();
        m_now = 1s;
        startWith(std::move(probe), [this] { return m_now; });
        auto* wakeUp = m_window->findChild<QTimer*>(QStringLiteral("wakeUp"));
        QVERIFY(wakeUp);
        QVERIFY(!wakeUp->isActive());

        QTest::mouseClick(m_window->control(ControlId::Calculagraph), Qt::LeftButton);
        QVERIFY(wakeUp->isActive());
        QCOMPARE(wakeUp->interval(), 50);

        m_now = 1120ms;
        m_window->deliverDueTicks();
        QCOMPARE(m_model->log, (QStringList{"Click Calculagraph", "Tick StopWatch at 1050", "Tick StopWatch at 1100"}));
        QCOMPARE(wakeUp->interval(), 30); // the next tick is due at 1150

        m_now = 2s;
        m_window->deliverDueTicks();
        QCOMPARE(m_model->log.size(), 4);
        QVERIFY(!wakeUp->isActive());
    }

    // The window as a person sees it at start, saved for a look.
    void saveStartPicture()
    {
        const QImage shot = m_window->grab().toImage();
        QCOMPARE(shot.size(), QSize(742, 562));
        QVERIFY(shot.save(QStringLiteral(OILDROP_TEST_OUTPUT_DIR "/form1-start.png")));
    }
};

QTEST_MAIN(TestForm1Window)
#include "form1_window_test.moc"
