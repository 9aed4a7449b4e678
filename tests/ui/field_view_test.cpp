#include "experiment_fixture.h"

#include <QPaintEvent>
#include <QPalette>
#include <QScopeGuard>
#include <limits>
#include <memory>

using namespace fieldtest;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kFloatMax = std::numeric_limits<float>::max();

/// Records the paint events a widget receives.
class PaintLog final : public QObject
{
public:
    explicit PaintLog(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

} // namespace

/// How Frame1 draws the model's field: the grid, the droplet and the mist in their
/// stored order, clipped to the frame, and repainted only where something moved.
class TestFieldView : public QObject
{
    Q_OBJECT

    std::unique_ptr<Experiment> m_x;

    void showDrop(float left, float top, float size = 75, const char* fallStep = "0")
    {
        m_x->arrange([&](sim::Form1State& s) {
            s.theDrop.Left = left;
            s.theDrop.Top = top;
            s.theDrop.Width = size;
            s.theDrop.Height = size;
            s.theDrop.Tag = fallStep;
            s.theDrop.Visible = true;
        });
    }

    // The field as the screen shows it and as a fresh paint gives it, both against
    // what is expected.
    void compareField(const QImage& expected)
    {
        QCOMPARE(firstDifference(m_x->fieldOnScreen(), expected), QString());
        QCOMPARE(firstDifference(m_x->fieldRendered(), expected), QString());
    }

private slots:
    void initTestCase() { ui::setUpApplication(); }
    void init()
    {
        m_x = std::make_unique<Experiment>();
        QVERIFY(QTest::qWaitForWindowExposed(&m_x->window));
    }
    void cleanup() { m_x.reset(); }

    // Before a spray the field shows its 19 brown lines on grey and nothing else.
    void gridBeforeSpray()
    {
        compareField(gridOnly());
        // Spelled out: vertical lines leave the last row free, horizontal ones reach
        // the right edge.
        const QImage shot = m_x->fieldOnScreen();
        QCOMPARE(shot.size(), kFieldSize);
        QCOMPARE(shot.pixel(24, 215), kBrown);
        QCOMPARE(shot.pixel(24, 216), kGrey);
        QCOMPARE(shot.pixel(288, 192), kBrown);
        QCOMPARE(shot.pixel(288, 191), kGrey);
    }

    // The lines stored above the droplet are drawn across it, the others hidden by it.
    void linesAcrossOrBehindTheDrop_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<QPoint>("onLine");  // the disc's centre, on the line
        QTest::addColumn<QPoint>("offLine"); // a pixel of the disc beside the line
        QTest::addColumn<bool>("across");
        for (int k = 0; k < 11; ++k) {
            const int x = 360 * (k + 1);
            const bool across = k == 3 || k == 7 || k == 8 || k == 9;
            QTest::addRow("tier(%d) at x %d", k, x)
                << float(x - 30) << 1260.0f << QPoint(x / 15, 86) << QPoint(x / 15 - 1, 86) << across;
        }
        for (int k = 0; k < 8; ++k) {
            const int y = 360 * (k + 1);
            const bool across = k == 6 || k == 7;
            QTest::addRow("range(%d) at y %d", k, y)
                << 1230.0f << float(y - 30) << QPoint(84, y / 15) << QPoint(84, y / 15 - 1) << across;
        }
    }
    void linesAcrossOrBehindTheDrop()
    {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QPoint, onLine);
        QFETCH(QPoint, offLine);
        QFETCH(bool, across);
        showDrop(left, top);
        const QImage shot = m_x->fieldOnScreen();
        QCOMPARE(shot.pixel(offLine), kWhite);
        QCOMPARE(shot.pixel(onLine), across ? kBrown : kWhite);
    }

    // The mist is drawn over the droplet and over every line but tier(9). The droplet
    // and the mist share one white, so the order between those two shows through a
    // line drawn across the droplet: a particle there covers it.
    void mistOverTheDropAndItsLines()
    {
        showDrop(1410, 1260); // columns 94 to 98, across tier(3) at column 96
        m_x->arrange([](sim::Form1State& s) {
            s.Float[5] = {1425, 1275, 45, 45, true, ""}; // 3 x 3 at columns 95 to 97, rows 85 to 87
            s.Float[0] = {3585, 1275, 45, 45, true, ""}; // 3 x 3 across tier(9) at column 240
        });
        const QImage shot = m_x->fieldOnScreen();
        QCOMPARE(shot.pixel(96, 86), kWhite);  // the particle over the line over the droplet
        QCOMPARE(shot.pixel(96, 84), kBrown);  // the line over the droplet, above the particle
        QCOMPARE(shot.pixel(240, 86), kBrown); // tier(9) over the particle
        QCOMPARE(shot.pixel(239, 86), kWhite);
        QCOMPARE(firstDifference(shot, m_x->fieldRendered()), QString());
    }

    // The droplet shows on every colour scheme: it keeps the scheme's window background
    // where that stands out from the field by 3:1, and takes the scheme's text colour
    // where that stands out more. The field keeps the scheme's Dark and the mist its
    // white, in the same frame, so a droplet drawn in the mist's colour shows too. The
    // schemes are those a desktop offers through qt6ct, with their real colours.
    void dropShowsOnEveryScheme_data()
    {
        QTest::addColumn<bool>("scheme"); // false: no desktop scheme, the classic colours
        QTest::addColumn<QColor>("dark");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("drop");
        const auto row = [](const char* name, const char* dark, const char* base, const char* text, const char* drop) {
            QTest::newRow(name) << true << QColor(dark) << QColor(base) << QColor(text) << QColor(drop);
        };
        QTest::newRow("classic") << false << QColor(kGrey) << QColor(kWhite) << QColor(Qt::black) << QColor(kWhite);
        row("darker", "#302f2e", "#3d3d3d", "#ffffff", "#ffffff");
        row("dusk: base equals the field", "#7f7f7f", "#7f7f7f", "#000000", "#000000");
        row("ia_ora", "#c7cbce", "#eff3f7", "#000000", "#000000");
        row("simple", "#9f9d9a", "#ffffff", "#000000", "#000000");
        row("waves", "#302f2e", "#010b2c", "#b0b0b0", "#b0b0b0");
        row("airy: base at 3.54 keeps", "#646464", "#c8c8c8", "#000000", "#c8c8c8");
        row("sand: base at 13.1 keeps", "#302f2e", "#ffffdc", "#000000", "#ffffdc");
        row("neither at 3:1, text stands out more", "#808080", "#a0a0a0", "#505050", "#505050");
        row("neither at 3:1, base stands out more", "#808080", "#404040", "#a0a0a0", "#404040");
    }
    void dropShowsOnEveryScheme()
    {
        QFETCH(bool, scheme);
        QFETCH(QColor, dark);
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, drop);
        const QPalette original = QApplication::palette();
        const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
        if (scheme) {
            QPalette desktop = original;
            desktop.setColor(QPalette::Dark, dark);
            desktop.setColor(QPalette::Base, base);
            desktop.setColor(QPalette::Text, text);
            QApplication::setPalette(desktop);
        }
        // The window takes the scheme's colours as it is made.
        m_x = std::make_unique<Experiment>();
        QVERIFY(QTest::qWaitForWindowExposed(&m_x->window));
        showDrop(1230, 1260); // 5 x 5 at column 82, row 84
        m_x->arrange([](sim::Form1State& s) {
            // The droplet's size: one disc of each colour, not one disc for both.
            s.Float[0] = {1830, 1260, 75, 75, true, ""}; // 5 x 5 at column 122, row 84
        });

        const QImage shot = m_x->fieldOnScreen();
        QCOMPARE(QColor(shot.pixel(2, 2)), dark);
        QCOMPARE(QColor(shot.pixel(84, 86)), drop);
        QCOMPARE(QColor(shot.pixel(124, 86)), QColor(kWhite));
        QCOMPARE(firstDifference(shot, m_x->fieldRendered()), QString());
        if (!scheme) {
            // The classic scheme is the field as it always was, pixel for pixel.
            QImage classic = gridWithDisc({82, 84});
            paintMask(classic, discMask(5), {122, 84});
            QCOMPARE(firstDifference(shot, classic), QString());
        }
    }

    // A circle is a filled, symmetric disc with no outline, snapped to the nearest
    // pixel, and keeps its shape wherever it stands.
    void discShapes_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("pixels");
        QTest::newRow("droplet on a pixel edge") << 75.0f << 450.0f << 450.0f << QPoint(30, 30) << 5;
        QTest::newRow("droplet a third of a pixel on") << 75.0f << 455.0f << 455.0f << QPoint(30, 30) << 5;
        QTest::newRow("droplet just under half a pixel on") << 75.0f << 457.0f << 457.0f << QPoint(30, 30) << 5;
        QTest::newRow("droplet half a pixel on rounds up") << 75.0f << 457.5f << 457.5f << QPoint(31, 31) << 5;
        QTest::newRow("droplet just under half a pixel back") << 75.0f << 443.0f << 450.0f << QPoint(30, 30) << 5;
        QTest::newRow("droplet over half a pixel back") << 75.0f << 442.0f << 450.0f << QPoint(29, 30) << 5;
        QTest::newRow("smallest particle") << 40.0f << 450.0f << 450.0f << QPoint(30, 30) << 3;
        QTest::newRow("particle of 52") << 52.0f << 450.0f << 450.0f << QPoint(30, 30) << 3;
        QTest::newRow("particle of 53") << 53.0f << 450.0f << 450.0f << QPoint(30, 30) << 4;
        QTest::newRow("particle of 53 at a third") << 53.0f << 455.0f << 460.0f << QPoint(30, 31) << 4;
        QTest::newRow("largest particle") << 79.0f << 450.0f << 450.0f << QPoint(30, 30) << 5;
    }
    void discShapes()
    {
        QFETCH(float, size);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QPoint, at);
        QFETCH(int, pixels);
        showDrop(left, top, size);
        compareField(gridWithDisc(at, pixels));
    }

    // A droplet across an edge shows only its part inside the frame, and nothing of
    // it lands on the bezel around the frame.
    void dropAcrossAnEdge_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("bottom") << 1230.0f << 3225.0f << QPoint(82, 215);
        QTest::newRow("top") << 1230.0f << -45.0f << QPoint(82, -3);
        QTest::newRow("left") << -30.0f << 1260.0f << QPoint(-2, 84);
        QTest::newRow("right") << 4305.0f << 1260.0f << QPoint(287, 84);
        QTest::newRow("bottom right corner") << 4305.0f << 3225.0f << QPoint(287, 215);
        // Only the frame's last pixel row, or its last column, shows of these.
        QTest::newRow("only its top row, on the last row") << 1230.0f << 3240.0f << QPoint(82, 216);
        QTest::newRow("only its left column, on the last column") << 4320.0f << 1260.0f << QPoint(288, 84);
    }
    void dropAcrossAnEdge()
    {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QPoint, at);
        const QImage before = m_x->window.grab().toImage();
        showDrop(left, top);
        compareField(gridWithDisc(at));
        const QImage after = m_x->window.grab().toImage();
        const QRect field = m_x->field()->geometry();
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (!field.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                    QFAIL(qPrintable(QString("the window changed at %1,%2").arg(x).arg(y)));
    }

    // A droplet however far out, or of a size no disc can be drawn at, draws nothing
    // and breaks nothing; brought back, it shows as before.
    void farAwayDrawsNothing_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("size");
        QTest::newRow("just below") << 1230.0f << 3255.0f << 75.0f;
        QTest::newRow("just above") << 1230.0f << -75.0f << 75.0f;
        QTest::newRow("just right") << 4335.0f << 1260.0f << 75.0f;
        QTest::newRow("just left") << -75.0f << 1260.0f << 75.0f;
        QTest::newRow("Top 1e30") << 1230.0f << 1e30f << 75.0f;
        QTest::newRow("Top -1e30") << 1230.0f << -1e30f << 75.0f;
        QTest::newRow("Top largest float") << 1230.0f << kFloatMax << 75.0f;
        QTest::newRow("Top +inf") << 1230.0f << kInf << 75.0f;
        QTest::newRow("Top -inf") << 1230.0f << -kInf << 75.0f;
        QTest::newRow("Top NaN") << 1230.0f << kNaN << 75.0f;
        QTest::newRow("Left 1e30") << 1e30f << 1260.0f << 75.0f;
        QTest::newRow("Left -inf") << -kInf << 1260.0f << 75.0f;
        QTest::newRow("Left NaN") << kNaN << 1260.0f << 75.0f;
        QTest::newRow("enormous") << 1230.0f << 1260.0f << 1e30f;
        QTest::newRow("enormous, reaching in from far away") << -1e30f << -1e30f << kFloatMax;
        QTest::newRow("infinite size") << 1230.0f << 1260.0f << kInf;
        QTest::newRow("NaN size") << 1230.0f << 1260.0f << kNaN;
        QTest::newRow("no size") << 1230.0f << 1260.0f << 0.0f;
        QTest::newRow("negative size") << 1230.0f << 1260.0f << -75.0f;
    }
    void farAwayDrawsNothing()
    {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(float, size);
        showDrop(1230, 1260);
        showDrop(left, top, size);
        compareField(gridOnly());
        showDrop(1230, 1260);
        compareField(gridWithDisc({82, 84}));
    }

    // A motion tick repaints the field only where the droplet was and now is, and
    // nothing when it moved less than a pixel; the window behind, with its
    // photograph, gets no paint at all.
    void tickRepaintsOnlyWhatMoved_data()
    {
        QTest::addColumn<QString>("fallStep");
        QTest::addColumn<QRegion>("repainted");
        QTest::newRow("a pixel") << "15" << QRegion(82, 84, 5, 6);
        QTest::newRow("two pixels") << "30" << QRegion(82, 84, 5, 7);
        QTest::newRow("seven pixels") << "105" << QRegion(82, 84, 5, 5).united(QRegion(82, 91, 5, 5));
        QTest::newRow("less than a pixel") << "6" << QRegion();
        QTest::newRow("not at all") << "0" << QRegion();
    }
    void tickRepaintsOnlyWhatMoved()
    {
        QFETCH(QString, fallStep);
        QFETCH(QRegion, repainted);
        showDrop(1230, 1260, 75, qPrintable(fallStep));
        m_x->arrange([](sim::Form1State& s) { s.DownSet.Enabled = true; });
        m_x->fieldOnScreen(); // let every repaint asked for so far happen
        PaintLog window(&m_x->window);
        PaintLog field(m_x->field());

        m_x->advance(50ms); // one tick of DownSet
        QApplication::processEvents();

        QCOMPARE(window.paints, 0);
        QCOMPARE(field.painted, repainted);
        QCOMPARE(field.paints, repainted.isEmpty() ? 0 : 1);
        QCOMPARE(firstDifference(m_x->fieldOnScreen(), m_x->fieldRendered()), QString());
    }
};

QTEST_MAIN(TestFieldView)
#include "field_view_test.moc"
