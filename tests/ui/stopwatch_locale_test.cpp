#include "ui/application.h"
#include "ui/display_box.h"
#include "ui/form1_window.h"
#include "ui/program_model.h"

#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <chrono>

using namespace std::chrono_literals;
using sim::ControlId;

class TestStopwatchLocale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(); }

    // In a locale that writes decimals with a comma, the seconds display counts with a
    // comma too: the program's model takes the separator from the user's locale.
    void commaLocaleReadings()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });

        ui::ProgramModel model;
        sim::Time now = 1s;
        ui::Form1Window window(model.form(), [&now] { return now; });
        window.load();
        window.showCentred();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        auto* display = qobject_cast<ui::DisplayBox*>(window.control(ControlId::TimeView));
        auto* button = qobject_cast<QPushButton*>(window.control(ControlId::Calculagraph));
        QVERIFY(display && button);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(display->text(), QStringLiteral("0"));
        QCOMPARE(button->text(), QStringLiteral("停止计时"));

        for (const QString& expected : {QStringLiteral("0,05"), QStringLiteral("0,1"), QStringLiteral("0,15")}) {
            now += 50ms;
            window.deliverDueTicks();
            QCOMPARE(display->text(), expected);
        }

        // Eight more ticks, delivered together as the window catches up with its clock.
        now += 400ms;
        window.deliverDueTicks();
        QCOMPARE(display->text(), QStringLiteral("0,55"));

        QTest::mouseClick(button, Qt::LeftButton);
        now += 1s;
        window.deliverDueTicks();
        QCOMPARE(display->text(), QStringLiteral("0,55"));
        QCOMPARE(button->text(), QStringLiteral("开始计时"));
    }
};

QTEST_MAIN(TestStopwatchLocale)
#include "stopwatch_locale_test.moc"
