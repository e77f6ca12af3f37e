#include "app/fontcheck.h"
#include "texts/texts.h"
#include "widgets/uistyle.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <cstdio>

namespace fontcheck {

void warnIfMissing()
{
    // A few characters of the language's own script (for Japanese kanji, kana and the buttons'
    // half-width katakana).
    const std::string_view letters = texts::text(texts::Text::FontSample);
    const QString sample = QString::fromUtf8(letters.data(), qsizetype(letters.size()));
    const QFontMetrics metrics(QApplication::font());
    const QList<uint> characters = sample.toUcs4();
    if (std::all_of(characters.begin(), characters.end(), [&](uint c) { return metrics.inFontUcs4(c); }))
        return;
    std::fputs((texts::format(texts::Text::NoFont, { ui::fontPackage() }) + "\n").c_str(), stderr);
    std::fflush(stderr);
}

} // namespace fontcheck
