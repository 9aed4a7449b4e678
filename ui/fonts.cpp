/*
 * Turns the layout's font requests into Qt fonts, and registers substitution lists once so that a
 * requested face falls back to installed ones in the listed order.
 */
#include "ui/fonts.h"

#include <QStringList>
#include <cmath>

namespace ui {

void installFontSubstitutes()
{
    const QString song = QStringLiteral("AR PL SungtiL GB");
    const QString ming = QStringLiteral("AR PL UMing CN");
    const QString kai = QStringLiteral("AR PL KaitiM GB");
    const QString ukai = QStringLiteral("AR PL UKai CN");
    const QString plain = QStringLiteral("WenQuanYi Zen Hei");
    QFont::insertSubstitutions(QStringLiteral("宋体"), {song, ming, plain});
    QFont::insertSubstitutions(QStringLiteral("楷体_GB2312"), {kai, ukai, plain});
    QFont::insertSubstitutions(QStringLiteral("隶书"), {ukai, kai, plain});
}

QFont makeFont(const RequestedFont& wanted)
{
    QFont font(QString::fromUtf8(wanted.face));
    // An inch is 7200 hundredths of a point and 96 pixels, so 1200 gives 16 pixels and 2175 gives
    // 29 after rounding.
    font.setPixelSize(static_cast<int>(std::lround(wanted.centipoints * 96.0 / 7200.0)));
    font.setWeight(static_cast<QFont::Weight>(wanted.weight));
    return font;
}

} // namespace ui
