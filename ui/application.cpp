#include "ui/application.h"

#include "ui/fonts.h"

#include <QCoreApplication>

namespace ui {

void setUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("oildrop"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OILDROP_VERSION));
    installFontSubstitutes();
}

} // namespace ui
