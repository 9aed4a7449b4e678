// make_artwork: draws the pictures the oildrop window is built from and writes
// them into the directory named on the command line:
//
//   panel.bmp        the apparatus in its carrying case, cut out on teal
//   bezel.jpg        the monitor frame around the microscope's field of view
//   oildrop-16.png, oildrop-32.png, oildrop.ico   the application icon
//
// Everything is drawn from code with fixed-seed noise, so a rerun on the same
// machine gives the same bytes and the stored files can be checked against a
// fresh run.

#include "tools/bezel.h"
#include "tools/file_formats.h"
#include "tools/icon.h"
#include "tools/panel.h"
#include "tools/screen_print.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace artwork;
    // Text needs a font database, which needs a platform; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_artwork: cannot create %s\n", argv[1]);
        return 1;
    }

    const QFontInfo used(printFont(16));
    if (used.family() != QStringLiteral("WenQuanYi Zen Hei"))
        std::fprintf(stderr, "make_artwork: warning: labels fall back to font '%s'\n", qPrintable(used.family()));

    bool ok = true;
    // RGB32 makes Qt write a 24-bit, uncompressed BMP.
    ok &= writeImage(out.filePath(QStringLiteral("panel.bmp")), drawPanel(), "bmp");
    ok &= writeImage(out.filePath(QStringLiteral("bezel.jpg")), drawBezel(), "jpeg", 92);
    const QImage icon16 = drawIcon(16);
    const QImage icon32 = drawIcon(32);
    ok &= writeImage(out.filePath(QStringLiteral("oildrop-16.png")), icon16, "png");
    ok &= writeImage(out.filePath(QStringLiteral("oildrop-32.png")), icon32, "png");
    ok &= writeBytes(out.filePath(QStringLiteral("oildrop.ico")), icoFile({icon16, icon32}));
    return ok ? 0 : 1;
}
