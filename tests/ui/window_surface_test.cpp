#include "scripted_random.h"
#include "sim/form1.h"
#include "ui/application.h"
#include "ui/form1_window.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using sim::ControlId;

namespace {

constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kClassicGrey = qRgb(128, 128, 128);

int luminance(QRgb c)
{
    return qGray(c);
}

bool nearWhite(QRgb c)
{
    return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235;
}

// Counts the dark pixels (printed text, black knobs) in a rectangle of the surface.
int darkPixels(const QImage& image, const QRect& r, int below = 110)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += luminance(image.pixel(x, y)) < below;
    return n;
}

} // namespace

/// What the window's surface shows at start: the panel photograph on teal, the bezel
/// around the field of view, the label over the pictures and the controls above all.
class TestWindowSurface : public QObject
{
    Q_OBJECT

    simtest::ScriptedRandom m_random;
    std::unique_ptr<sim::Form1> m_form;
    std::unique_ptr<ui::Form1Window> m_window;
    QImage m_shot;

    QRect rectOf(ControlId id) const { return m_window->control(id)->geometry(); }

private slots:
    void initTestCase()
    {
        ui::setUpApplication();
        m_form = std::make_unique<sim::Form1>(m_random);
        m_window = std::make_unique<ui::Form1Window>(*m_form);
        m_window->load();
        m_window->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_shot = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(m_shot.size(), QSize(742, 562));
    }

    // The window's own teal shows in three strips: left below the bezel, right of the
    // photograph, and below it.
    void tealStripsAtTheEdges()
    {
        for (int y = 272; y < 562; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(m_shot.pixel(x, y), kTeal);
        for (int y = 0; y < 562; ++y)
            for (int x = 737; x < 742; ++x)
                QCOMPARE(m_shot.pixel(x, y), kTeal);
        for (int x = 0; x < 742; ++x)
            QCOMPARE(m_shot.pixel(x, 561), kTeal);
        // Above the strip at the left, the bezel covers the teal.
        for (int y = 0; y < 270; y += 10)
            QVERIFY(m_shot.pixel(4, y) != kTeal);
    }

    // The photograph's surround has the window's teal, so the two merge: above the
    // case, right of it, and in the corner beside the camera.
    void photographSurroundMergesWithTheWindow_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("band above the case") << QPoint(560, 10);
        QTest::newRow("right of the chamber") << QPoint(735, 100);
        QTest::newRow("band right of the case") << QPoint(731, 300);
        QTest::newRow("below the case, left of the camera") << QPoint(200, 550);
    }
    void photographSurroundMergesWithTheWindow()
    {
        QFETCH(QPoint, at);
        QCOMPARE(m_shot.pixel(at), kTeal);
    }

    // The bezel frames the field on all four sides and none of its white opening shows.
    void bezelFramesTheField()
    {
        const QRect field = rectOf(ControlId::Frame1);
        // Half a cell off the centre, which a grid line crosses.
        QCOMPARE(m_shot.pixel(field.center() + QPoint(12, 6)), kClassicGrey);
        for (int x = field.left(); x <= field.right(); ++x) {
            QVERIFY2(!nearWhite(m_shot.pixel(x, field.top() - 1)), qPrintable(QString("top, x %1").arg(x)));
            QVERIFY2(!nearWhite(m_shot.pixel(x, field.bottom() + 1)), qPrintable(QString("bottom, x %1").arg(x)));
        }
        for (int y = field.top(); y <= field.bottom(); ++y) {
            QVERIFY2(!nearWhite(m_shot.pixel(field.left() - 1, y)), qPrintable(QString("left, y %1").arg(y)));
            QVERIFY2(!nearWhite(m_shot.pixel(field.right() + 1, y)), qPrintable(QString("right, y %1").arg(y)));
        }
        // The beige frame itself, a few pixels out on every side: neither teal nor white.
        for (const QPoint p : {QPoint(field.center().x(), 8), QPoint(field.center().x(), 258),
                               QPoint(10, field.center().y()), QPoint(328, field.center().y())}) {
            const QRgb c = m_shot.pixel(p);
            QVERIFY2(c != kTeal && !nearWhite(c) && qRed(c) > qBlue(c) + 15,
                     qPrintable(QString("at %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    // "秒" shows whole on its grey square, right of the seconds display.
    void secondsUnitShowsWhole()
    {
        const QRect label = rectOf(ControlId::Label2);
        const QRect display = rectOf(ControlId::TimeView);
        QVERIFY(label.left() > display.right());
        QCOMPARE(m_shot.pixel(label.bottomRight()), kClassicGrey);

        // The glyph's ink lies inside the square, clear of its right and bottom edges.
        const QImage square = m_shot.copy(label);
        QRect ink;
        for (int y = 0; y < square.height(); ++y)
            for (int x = 0; x < square.width(); ++x)
                if (luminance(square.pixel(x, y)) < 60)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(ink.width() > 12 && ink.height() > 12);
        QVERIFY(ink.right() < square.width() - 1);
        QVERIFY(ink.bottom() < square.height() - 1);
    }

    // The controls sit on the panel elements they belong to.
    void controlsSitOnTheirPanelElements()
    {
        const QRect slider = rectOf(ControlId::Balance);
        const QRect display = rectOf(ControlId::WorkPre);
        // The left knob, right of the slider and below the voltage display: a black
        // ring around a white cap.
        const QRect knob(slider.right() + 8, display.bottom() + 10, 80, 70);
        QVERIFY(darkPixels(m_shot, knob, 50) > 600);
        int whiteCap = 0;
        for (int y = knob.top(); y <= knob.bottom(); ++y)
            for (int x = knob.left(); x <= knob.right(); ++x)
                whiteCap += luminance(m_shot.pixel(x, y)) > 200;
        QVERIFY(whiteCap > 300);

        // The lever switches' labels are printed just above the zero and lift buttons,
        // and the timer socket's label just above the stopwatch button.
        for (ControlId button : {ControlId::StartDrop, ControlId::UpDown, ControlId::Calculagraph}) {
            const QRect b = rectOf(button);
            const QRect band(b.left(), b.top() - 22, b.width(), 20);
            QVERIFY2(darkPixels(m_shot, band) > 20, sim::controlName(button).data());
        }
    }

    // Each display box is sunken: two lines all round, each darker above and left
    // and lighter below and right, the lighter ones taking the corners they share.
    void displayBoxesAreSunken_data()
    {
        QTest::addColumn<ControlId>("id");
        QTest::newRow("WorkPre") << ControlId::WorkPre;
        QTest::newRow("TimeView") << ControlId::TimeView;
    }
    void displayBoxesAreSunken()
    {
        QFETCH(ControlId, id);
        const QImage box = m_shot.copy(rectOf(id));
        const int right = box.width() - 1;
        const int bottom = box.height() - 1;
        const QPoint middle(box.width() / 2, box.height() / 2);
        struct Line
        {
            const char* where;
            QPoint at;
            QRgb colour;
        };
        const QRgb shadow = qRgb(128, 128, 128), highlight = qRgb(255, 255, 255), dark = qRgb(0, 0, 0),
                   face = qRgb(192, 192, 192);
        for (const Line& line : {
                 Line{"outer top", {middle.x(), 0}, shadow},
                 Line{"outer left", {0, middle.y()}, shadow},
                 Line{"outer bottom", {middle.x(), bottom}, highlight},
                 Line{"outer right", {right, middle.y()}, highlight},
                 Line{"outer top right", {right, 0}, highlight},
                 Line{"outer bottom left", {0, bottom}, highlight},
                 Line{"inner top", {middle.x(), 1}, dark},
                 Line{"inner left", {1, middle.y()}, dark},
                 Line{"inner bottom", {middle.x(), bottom - 1}, face},
                 Line{"inner right", {right - 1, middle.y()}, face},
                 Line{"inner top right", {right - 1, 1}, face},
                 Line{"inner bottom left", {1, bottom - 1}, face},
             })
            QVERIFY2(box.pixel(line.at) == line.colour,
                     qPrintable(QString("%1: %2").arg(line.where).arg(box.pixel(line.at) & 0xffffff, 6, 16)));
    }

    // Stacking: the bezel over the photograph, the label over both, the windowed
    // controls over everything.
    void stackingOfTheSurface()
    {
        QWidget* label = m_window->control(ControlId::Label2);
        QVERIFY(label->isVisible());
        const QObjectList& order = m_window->children(); // bottom to top
        for (ControlId windowed : {ControlId::TimeView, ControlId::Calculagraph, ControlId::Frame1, ControlId::Exit})
            QVERIFY2(order.indexOf(m_window->control(windowed)) > order.indexOf(label),
                     sim::controlName(windowed).data());
    }

    // Under a desktop colour scheme (an application palette other than the style's
    // own) the field and the square behind "秒" take the scheme's button shadow, Qt's
    // Dark, and the buttons and text boxes its Button and Base; the teal, the grid and
    // the pictures stay as they were.
    void systemColoursFollowTheDesktopScheme()
    {
        const QColor dark(0, 0, 160);
        const QColor button(200, 180, 120);
        const QColor base(255, 255, 210);
        const QPalette original = QApplication::palette();
        QPalette scheme = original;
        scheme.setColor(QPalette::Dark, dark);
        scheme.setColor(QPalette::Button, button);
        scheme.setColor(QPalette::Base, base);
        QApplication::setPalette(scheme);
        const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });

        sim::Form1 form(m_random);
        ui::Form1Window window(form);
        window.load();
        window.showCentred();
        const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), m_shot.size());

        // Where the classic surface shows the system grey, the scheme's shows its Dark;
        // everything else outside the windowed controls is unchanged, pixel for pixel,
        // but for the edges of "秒", which blend into the square behind them.
        const QRect field = rectOf(ControlId::Frame1);
        const QRect label = rectOf(ControlId::Label2);
        QRegion ownColours;
        for (ControlId id : {ControlId::UpDown, ControlId::Balance, ControlId::Calculagraph, ControlId::WorkPre,
                             ControlId::Spray, ControlId::Exit, ControlId::StartDrop, ControlId::TimeView})
            ownColours += rectOf(id);
        int greyPixels = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QPoint p(x, y);
                const QRgb classic = m_shot.pixel(p);
                const bool systemGrey = (field.contains(p) || label.contains(p)) && classic == kClassicGrey;
                if (ownColours.contains(p) || (label.contains(p) && !systemGrey))
                    continue;
                greyPixels += systemGrey;
                QVERIFY2(shot.pixel(p) == (systemGrey ? dark.rgb() : classic),
                         qPrintable(QString("at %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(greyPixels > 289 * 217 / 2); // most of the field, not a stray pixel or two

        // The disabled voltage display keeps the scheme's window background.
        const QRect display = rectOf(ControlId::WorkPre);
        const QPoint inside(display.right() - 4, display.center().y());
        QCOMPARE(m_shot.pixel(inside), qRgb(255, 255, 255));
        QCOMPARE(shot.pixel(inside), base.rgb());
        QCOMPARE(window.control(ControlId::Spray)->palette().color(QPalette::Button), button);
    }
};

QTEST_MAIN(TestWindowSurface)
#include "window_surface_test.moc"
