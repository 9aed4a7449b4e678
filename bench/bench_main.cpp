// One measured run of the window, started as the program starts it, on the real clock
// and the real event loop. Prints one line of key=value figures for bench/run.sh.

#include "bench/scenario.h"
#include "bench/window_driver.h"
#include "sim/form1.h"
#include "ui/application.h"
#include "ui/form1_window.h"
#include "ui/program_model.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

using bench::Load;

const std::map<QString, Load> kLoads{{"idle", Load::Idle}, {"stopwatch", Load::Stopwatch}, {"full", Load::Full}};

struct Run
{
    QString label;
    bench::Options options;
    bench::milliseconds settle{1000};
};

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "oildrop_bench: %s\n", qPrintable(message));
    std::exit(2);
}

Run parseArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the oildrop window on the real clock."));
    parser.addHelpOption();
    const QCommandLineOption load(QStringLiteral("load"), QStringLiteral("idle, stopwatch or full."),
                                  QStringLiteral("load"), QStringLiteral("idle"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("How long to measure."),
                                     QStringLiteral("seconds"), QStringLiteral("30"));
    const QCommandLineOption drift(QStringLiteral("drift-volts"),
                                   QStringLiteral("With the full load: slider this far below balance."),
                                   QStringLiteral("volts"), QStringLiteral("12"));
    const QCommandLineOption busy(QStringLiteral("busy-ms"),
                                  QStringLiteral("Block the event loop this long once, half way through."),
                                  QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption label(QStringLiteral("label"), QStringLiteral("Name of the run in the output."),
                                   QStringLiteral("name"));
    const QCommandLineOption sharedMemory(QStringLiteral("shared-memory"),
                                          QStringLiteral("On an X server, hand the pixels over in shared memory."));
    parser.addOptions({load, seconds, drift, busy, label, sharedMemory});
    parser.process(arguments);

    Run run;
    const auto found = kLoads.find(parser.value(load));
    if (found == kLoads.end())
        fail(QStringLiteral("unknown load: ") + parser.value(load));
    run.options.load = found->second;
    bool ok = false;
    const double s = parser.value(seconds).toDouble(&ok);
    if (!ok || s <= 0)
        fail(QStringLiteral("--seconds wants a positive number"));
    run.options.duration = bench::milliseconds(std::lround(s * 1000));
    run.options.driftVolts = parser.value(drift).toInt(&ok);
    if (!ok || run.options.driftVolts < 0)
        fail(QStringLiteral("--drift-volts wants a whole number of 0 or more"));
    run.options.busy = bench::milliseconds(parser.value(busy).toInt(&ok));
    if (!ok || run.options.busy < bench::milliseconds::zero())
        fail(QStringLiteral("--busy-ms wants a whole number of 0 or more"));
    run.label = parser.isSet(label) ? parser.value(label) : parser.value(load);
    return run;
}

double seconds(std::chrono::duration<double> d)
{
    return d.count();
}

double perSecond(double count, const bench::Results& r)
{
    return count / seconds(r.wall);
}

void print(const Run& run, const bench::Results& r)
{
    const double cpuMs = std::chrono::duration<double, std::milli>(r.cpu.total()).count();
    std::printf("RESULT label=%s platform=%s", qPrintable(run.label), qPrintable(QGuiApplication::platformName()));
    // Whether Qt may hand the pixels to the X server in shared memory, as the user's
    // environment and the program left it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        std::printf(" x_shared_memory=%d", qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM") ? 0 : 1);
    std::printf(" wall_s=%.3f cpu_pct=%.3f cpu_ms=%.1f user_ms=%.1f sys_ms=%.1f", seconds(r.wall),
                100.0 * cpuMs / 1000.0 / seconds(r.wall), cpuMs,
                std::chrono::duration<double, std::milli>(r.cpu.user).count(),
                std::chrono::duration<double, std::milli>(r.cpu.system).count());
    std::printf(" main_switches_per_s=%.1f main_voluntary_per_s=%.1f other_switches_per_s=%.1f",
                perSecond(r.mainThread.total(), r), perSecond(r.mainThread.voluntary, r),
                perSecond(r.otherThreads.total(), r));
    if (r.events.wakeUps > 0)
        std::printf(" main_switches_per_wakeup=%.2f", double(r.mainThread.total()) / r.events.wakeUps);
    std::printf(" wakeups_per_s=%.1f form_paints_per_s=%.1f field_paints_per_s=%.1f control_paints_per_s=%.1f",
                perSecond(r.events.wakeUps, r), perSecond(r.events.formPaints, r), perSecond(r.events.fieldPaints, r),
                perSecond(r.events.controlPaints, r));
    if (r.events.formPaints > 0)
        std::printf(" form_px_per_paint=%.0f", double(r.events.formPixels) / r.events.formPaints);
    if (r.events.fieldPaints > 0)
        std::printf(" field_px_per_paint=%.0f", double(r.events.fieldPixels) / r.events.fieldPaints);
    std::printf(" ticks=%ld ticks_per_s=%.1f stopwatch_ticks=%ld mist_ticks=%ld lift_ticks=%ld drift_ticks=%ld",
                r.ticks(), perSecond(r.ticks(), r), r.stopwatchTicks, r.mistTicks, r.liftTicks, r.driftTicks);
    if (r.ticks() > 0)
        std::printf(" cpu_us_per_tick=%.1f", 1000.0 * cpuMs / r.ticks());
    if (r.events.wakeUps > 0)
        std::printf(" cpu_us_per_wakeup=%.1f", 1000.0 * cpuMs / r.events.wakeUps);
    if (r.stopwatchReading) {
        const double tick = 0.05;
        const long due = static_cast<long>(std::floor(seconds(r.stopwatchWall) / tick));
        std::printf(" sw_reading_s=%.2f sw_wall_s=%.3f sw_diff_s=%.3f sw_lost_ticks=%ld sw_most_ticks_per_wakeup=%ld",
                    *r.stopwatchReading, seconds(r.stopwatchWall), *r.stopwatchReading - seconds(r.stopwatchWall),
                    due - r.stopwatchTicks, r.mostStopwatchTicksInOneWakeUp);
    }
    if (run.options.busy > bench::milliseconds::zero())
        std::printf(" busy_ms=%.1f", std::chrono::duration<double, std::milli>(r.busy).count());
    std::printf(" decimal_point=%s ok=%d\n", qPrintable(QString(QLocale().decimalPoint())), r.ok ? 1 : 0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // Started exactly as the program starts, unless asked to measure the window on the
    // shared-memory path to the X server that the program leaves aside. Qt reads that
    // choice as it connects, so it is made before the application exists.
    const bool sharedMemory =
        std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--shared-memory") == 0; });
    if (!sharedMemory)
        ui::setUpPlatform();
    QApplication app(argc, argv);
    ui::setUpApplication();
    // Qt has set the C library to the user's locale; the figures printed for the
    // script keep a point whatever it is. The model takes its separator from QLocale,
    // which this does not touch.
    std::setlocale(LC_NUMERIC, "C");
    const Run run = parseArguments(QCoreApplication::arguments());

    ui::ProgramModel program;
    sim::Form1& model = program.form();
    ui::Form1Window window(model);
    window.load();
    window.showCentred();

    // A loop of our own: quitting the application would close the window first.
    QEventLoop loop;
    QObject::connect(&window, &ui::Form1Window::programEnded, &loop, &QEventLoop::quit);
    bench::WindowDriver driver(window, model);
    if (!driver.wakeUpTimer())
        fail(QStringLiteral("the window has no tick timer named wakeUp to watch"));
    bench::Scenario scenario(driver, run.options, [&loop] { loop.quit(); });
    // Start-up's first paints and font loading are not what is measured.
    QTimer::singleShot(run.settle, &scenario, &bench::Scenario::start);
    loop.exec();

    if (!scenario.isFinished())
        fail(QStringLiteral("the window closed before the run was over"));
    print(run, scenario.results());
    return scenario.results().ok ? 0 : 1;
}
