#include "ui/application.h"
#include "ui/form1_window.h"
#include "ui/program_model.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ui::setUpPlatform();
    QApplication app(argc, argv);
    ui::setUpApplication();

    ui::ProgramModel model;
    ui::Form1Window window(model.form());
    window.load();
    window.showCentred();

    // The program ends at once: no question, nothing saved, running timers and all.
    QObject::connect(&window, &ui::Form1Window::programEnded, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
