#include "ui/application.h"

#include "ui/fonts.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace ui {

void setUpPlatform()
{
    // On an X server Qt hands the window's pixels over in shared memory, and before it
    // paints again where the server may still be reading them it waits for the server's
    // reply: at every frame of the field a round trip, in which the event loop's thread
    // sleeps until Qt's reader thread wakes it. Sent in the request instead, the few
    // pixels a frame changes cost less than that wait, and the server shows the same
    // pixels, every frame of them, in the same order. Qt reads the setting once, when it
    // connects, and takes any value as "off"; one the user set is left as it is.
    constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(kNoSharedMemory))
        qputenv(kNoSharedMemory, "1");
}

void setUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("oildrop"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OILDROP_VERSION));
    installFontSubstitutes();
}

} // namespace ui
