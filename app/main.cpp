#include "sim/form1.h"
#include "sim/random_source.h"
#include "ui/application.h"
#include "ui/form1_window.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    ui::setUpPlatform();
    QApplication app(argc, argv);
    ui::setUpApplication();

    sim::FixedSequenceRandom random;
    sim::Form1 model(random, QLocale().decimalPoint().toStdString());

    ui::Form1Window window(model);
    window.load();
    window.showCentred();

    // The program ends at once: no question, nothing saved, running timers and all.
    QObject::connect(&window, &ui::Form1Window::programEnded, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
