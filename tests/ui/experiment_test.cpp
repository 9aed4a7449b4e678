#include "experiment_fixture.h"
#include "spray_draws.h"
#include "ui/display_box.h"

#include <QPushButton>
#include <QScrollBar>
#include <memory>

using namespace fieldtest;

namespace {

// A droplet that no line crosses, sprayed at 250 volts with a fall step of 9, and a
// mist scattered to its right, clear of the columns it moves in.
constexpr float kDropLeft = 1230; // columns 82 to 86, between tier(2) and tier(3)
constexpr float kDropTop = 1260;  // rows 84 to 88

// A droplet sprayed at that place, with balancing voltage U and fall step S.
simtest::Droplet dropletAt(int U, int S)
{
    return {int(kDropLeft), int(kDropTop), U, S};
}

std::vector<float> sprayBesideTheMist()
{
    simtest::Mist mist;
    for (int i = 0; i < int(sim::kFloatCount); ++i)
        mist[i] = {40 + 2 * i, 800 + 90 * i, 1500 + 100 * i};
    return simtest::sprayDraws(dropletAt(250, 9), mist);
}

QPoint centreOf(const sim::Shape& s)
{
    const int pixels = ui::pixelEdge(s.Width);
    return {ui::pixelEdge(s.Left) + pixels / 2, ui::pixelEdge(s.Top) + pixels / 2};
}

} // namespace

/// The experiment as a person runs it on the window: spray, balance, zero, lift and
/// tab through the controls, watching the field and the captions.
class TestExperiment : public QObject
{
    Q_OBJECT

    std::unique_ptr<Experiment> m_x;

    void startAndSpray(std::unique_ptr<Experiment> experiment)
    {
        m_x = std::move(experiment);
        QVERIFY(QTest::qWaitForWindowExposed(&m_x->window));
        m_x->click(ControlId::Spray);
    }

    QString caption(ControlId id) const { return qobject_cast<QPushButton*>(m_x->control(id))->text(); }
    QString display() const { return qobject_cast<ui::DisplayBox*>(m_x->control(ControlId::WorkPre))->text(); }
    QScrollBar* slider() const { return qobject_cast<QScrollBar*>(m_x->control(ControlId::Balance)); }

    // The droplet's disc on screen at the pixel the model's place rounds to, with
    // nothing else changed around it (the droplet is kept clear of lines and mist).
    void dropShownWhereTheModelSays()
    {
        const sim::Shape& drop = m_x->model.state().theDrop;
        const QPoint at(ui::pixelEdge(drop.Left), ui::pixelEdge(drop.Top));
        const QRect around(at - QPoint(2, 2), QSize(9, 9));
        QCOMPARE(firstDifference(m_x->fieldOnScreen().copy(around), gridWithDisc(at).copy(around)), QString());
    }

private slots:
    void initTestCase() { ui::setUpApplication(); }
    void init() { startAndSpray(std::make_unique<Experiment>(sprayBesideTheMist())); }
    void cleanup() { m_x.reset(); }

    // A spray shows the droplet at its place and every particle of the mist, and the
    // mist moves on with its timer.
    void sprayShowsTheDropletAndItsMist()
    {
        QCOMPARE(m_x->model.state().theDrop.Left, kDropLeft);
        QCOMPARE(m_x->model.state().theDrop.Top, kDropTop);
        QCOMPARE(display(), QStringLiteral("250"));
        dropShownWhereTheModelSays();
        for (int look = 0; look < 3; ++look) {
            const QImage shot = m_x->fieldOnScreen();
            for (const sim::Shape& particle : m_x->model.state().Float)
                QCOMPARE(shot.pixel(centreOf(particle)), kWhite);
            QCOMPARE(firstDifference(shot, m_x->fieldRendered()), QString());
            m_x->advance(100ms); // five ticks of the mist
        }
        QCOMPARE(m_x->model.state().FloatSet.Tag, std::string("15"));
    }

    // An arrow click on the slider shows the new voltage on the display, and the
    // droplet drifts as the model moves it.
    void arrowClickShowsTheNewVoltage_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("upper arrow") << true << 1 << "251";
        QTest::newRow("upper arrow twice") << true << 2 << "252";
        QTest::newRow("lower arrow") << false << 1 << "249";
    }
    void arrowClickShowsTheNewVoltage()
    {
        QFETCH(bool, upper);
        QFETCH(int, clicks);
        QFETCH(QString, shown);
        QVERIFY(slider()->isEnabled());
        // The arrows sit at the bar's two ends.
        const QPoint arrow(slider()->width() / 2, upper ? 1 : slider()->height() - 2);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(slider(), Qt::LeftButton, {}, arrow);
        QCOMPARE(display(), shown);
        m_x->advance(1s);
        QCOMPARE(m_x->model.state().theDrop.Top, kDropTop - 20 * (shown.toInt() - 250));
        dropShownWhereTheModelSays();
    }

    // The zero and lift buttons toggle their captions, the display and the slider on
    // screen, and the droplet falls and rises where the model moves it.
    void zeroAndLiftButtons()
    {
        struct Step
        {
            ControlId click;
            const char* zeroCaption;
            const char* liftCaption;
            const char* display;
            bool sliderEnabled;
            float topHalfASecondLater;
        };
        const Step steps[] = {
            {ControlId::StartDrop, "恢复平衡电压", "加升降电压", "0", false, kDropTop + 10 * 9},
            {ControlId::StartDrop, "平衡电压置零", "加升降电压", "250", true, kDropTop + 10 * 9},
            {ControlId::UpDown, "平衡电压置零", "置零", "250", true, kDropTop + 10 * 9 - 25 * 5},
            {ControlId::UpDown, "平衡电压置零", "加升降电压", "250", true, kDropTop + 10 * 9 - 25 * 5},
        };
        for (const Step& step : steps) {
            m_x->click(step.click);
            QCOMPARE(caption(ControlId::StartDrop), QString::fromUtf8(step.zeroCaption));
            QCOMPARE(caption(ControlId::UpDown), QString::fromUtf8(step.liftCaption));
            QCOMPARE(display(), QString::fromUtf8(step.display));
            QCOMPARE(slider()->isEnabled(), step.sliderEnabled);
            m_x->advance(500ms);
            QCOMPARE(m_x->model.state().theDrop.Top, step.topHalfASecondLater);
            dropShownWhereTheModelSays();
        }
    }

    // After a spray Tab walks every control that can take the focus; while the
    // working voltage is zeroed the disabled slider drops out.
    void tabCycle_data()
    {
        QTest::addColumn<bool>("zeroed");
        QTest::addColumn<QList<ControlId>>("cycle");
        QTest::newRow("after a spray") << false << QList<ControlId>{ControlId::Spray,     ControlId::Calculagraph,
                                                                    ControlId::Balance,   ControlId::UpDown,
                                                                    ControlId::StartDrop, ControlId::Exit};
        QTest::newRow("while zeroed") << true
                                      << QList<ControlId>{ControlId::Spray, ControlId::Calculagraph, ControlId::UpDown,
                                                          ControlId::StartDrop, ControlId::Exit};
    }
    void tabCycle()
    {
        QFETCH(bool, zeroed);
        QFETCH(QList<ControlId>, cycle);
        if (zeroed)
            m_x->click(ControlId::StartDrop);
        m_x->control(ControlId::Exit)->setFocus();
        for (const ControlId expected : cycle) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), m_x->control(expected));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_x->control(cycle[cycle.size() - 2]));
    }

    // The fastest drift left alone for ten million ticks (almost six days) carries the
    // droplet some three thousand million twips below the field. Drawn then, the field
    // shows its grid alone, with nothing overflowing on the way to pixels (the sanitizer
    // build checks the conversions); brought back, the droplet shows at its place again.
    void longUnattendedDriftThenDraw()
    {
        m_x.reset();
        startAndSpray(
            std::make_unique<Experiment>(simtest::sprayDraws(dropletAt(339, 6), simtest::Particle{60, 720, 720})));
        QVERIFY(m_x->model.userChangeBalance(0));
        for (int tick = 0; tick < 10'000'000; ++tick)
            m_x->model.advanceTo(m_x->model.now() + 50ms);
        QVERIFY(m_x->model.state().theDrop.Top > 3e9f);
        m_x->now = m_x->model.now();
        m_x->window.deliverDueTicks();
        QCOMPARE(firstDifference(m_x->fieldOnScreen(), gridOnly()), QString());

        QVERIFY(m_x->model.userChangeBalance(339)); // balanced: the drift stops
        m_x->arrange([](sim::Form1State& s) { s.theDrop.Top = kDropTop; });
        dropShownWhereTheModelSays();
    }

    // A run on the program's own random sequence: the screen keeps up with the model
    // through the mist and a fall. With OILDROP_SAVE_PNG set to a directory, the
    // window a moment after the spray is saved there as after-spray.png for a look.
    void runOnTheFixedSequence()
    {
        startAndSpray(std::make_unique<Experiment>(std::make_unique<sim::FixedSequenceRandom>()));
        m_x->advance(300ms);
        QCOMPARE(firstDifference(m_x->fieldOnScreen(), m_x->fieldRendered()), QString());
        const QString saveTo = qEnvironmentVariable("OILDROP_SAVE_PNG");
        if (!saveTo.isEmpty())
            QVERIFY(m_x->window.grab().save(saveTo + QStringLiteral("/after-spray.png")));

        m_x->click(ControlId::StartDrop);
        m_x->advance(2s);
        QCOMPARE(firstDifference(m_x->fieldOnScreen(), m_x->fieldRendered()), QString());
    }
};

QTEST_MAIN(TestExperiment)
#include "experiment_test.moc"
