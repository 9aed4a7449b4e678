#include "ui/window_centring.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

/// Where a window is shown: centred on its screen, frame included.
class TestWindowCentring : public QObject
{
    Q_OBJECT

private slots:
    // The whole window, frame included, stands centred in the screen's available area;
    // without a frame the client area does. The odd half pixel goes right and down.
    void centredFrame_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("frameTopLeft");
        const QMargins openbox(1, 20, 1, 5); // as measured under openbox's default theme
        QTest::newRow("no window manager") << QRect(0, 0, 1280, 1024) << QMargins() << QPoint(269, 231);
        QTest::newRow("openbox, 1280x1024") << QRect(0, 0, 1280, 1024) << openbox << QPoint(268, 218);
        QTest::newRow("openbox, 1024x768") << QRect(0, 0, 1024, 768) << openbox << QPoint(140, 90);
        QTest::newRow("openbox, 1920x1080") << QRect(0, 0, 1920, 1080) << openbox << QPoint(588, 246);
        QTest::newRow("below a top panel") << QRect(0, 30, 1920, 1050) << openbox << QPoint(588, 261);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << openbox << QPoint(2188, 218);
        QTest::newRow("thick frame") << QRect(0, 0, 1280, 1024) << QMargins(8, 31, 8, 8) << QPoint(261, 211);
        QTest::newRow("larger than the screen") << QRect(0, 0, 640, 480) << openbox << QPoint(0, 0);
    }
    void centredFrame()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, frameTopLeft);
        const QSize client(742, 562);
        QCOMPARE(ui::centredFramePosition(available, client, frame), frameTopLeft);
    }

    // A window shown centred stands centred in its normal state; once it is framed, a
    // move is the user's own and the window stays where it was put.
    void laterMovesAreTheUsers()
    {
        QWidget window;
        window.resize(301, 203);
        window.setWindowState(Qt::WindowMaximized);
        auto* centring = new ui::WindowCentring(&window);
        centring->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowState(), Qt::WindowNoState);
        const QPoint offCentre = window.frameGeometry().center() - window.screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 1, qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

        window.move(10, 20);
        QCoreApplication::processEvents();
        QCOMPARE(window.pos(), QPoint(10, 20));
    }
};

QTEST_MAIN(TestWindowCentring)
#include "window_centring_test.moc"
