/*
 * Looks up each character of a Japanese sample in the application font's metrics and writes one
 * warning to stderr if one is absent, so the font must be set before the call.
 */
#include "app/fontcheck.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <cstdio>

namespace fontcheck {

void warnIfMissing()
{
    // Kanji, hiragana, katakana and the buttons' half-width katakana.
    const QString sample = QStringLiteral("算数図解もとの円スタートｷｬﾝｾﾙ");
    const QFontMetrics metrics(QApplication::font());
    // Whole code points, as inFontUcs4 expects.
    const QList<uint> characters = sample.toUcs4();
    if (std::all_of(characters.begin(), characters.end(), [&](uint c) { return metrics.inFontUcs4(c); }))
        return;
    std::fputs("算数図解：日本語のフォントがないので、文字が四角になります。fonts-ipafont-gothic を入れてください。"
               "(No Japanese font: the texts show as boxes. Install fonts-ipafont-gothic.)\n",
        stderr);
    std::fflush(stderr);
}

} // namespace fontcheck
