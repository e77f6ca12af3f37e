#include "app/startlanguage.h"

#include "texts/language.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace startlanguage {

namespace {
constexpr std::string_view option = "--lang=";
} // namespace

Choice choice(int argc, char** argv)
{
    std::optional<std::string> asked;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, option.size()) == option)
            asked = std::string(argument.substr(option.size()));
    }
    if (asked) {
        if (const std::string_view tag = language::offeredTag(*asked); !tag.empty())
            return { tag, std::nullopt };
    }
    return { language::fromEnvironment(
                 std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")),
        asked };
}

std::string badValueMessage(const std::string& value)
{
    std::string offered;
    for (const std::string_view tag : language::offered())
        offered += (offered.empty() ? "" : ", ") + std::string(tag);
    return texts::format(texts::Text::BadLanguage, { value, offered }) + "\n";
}

void apply(int argc, char** argv)
{
    const Choice chosen = choice(argc, argv);
    if (chosen.refused) {
        const std::string words = badValueMessage(*chosen.refused);
        std::fwrite(words.data(), 1, words.size(), stderr);
        std::fflush(stderr);
    }
    language::choose(chosen.tag);
}

void applyToQt()
{
    // The test language lengthens the Japanese: Qt's texts stay Japanese there.
    const std::string_view tag = language::chosen() == language::lengthened ? language::japanese : language::chosen();
    const QLocale locale(QString::fromUtf8(tag.data(), qsizetype(tag.size())));
    QLocale::setDefault(locale);
    // Qt's texts are English to begin with. The catalogue is named by the locale ("qtbase_zh_CN"),
    // found by its language alone where the country has none of its own ("qtbase_ja").
    // (A translator takes itself out of the application when it goes.)
    static std::unique_ptr<QTranslator> qtTexts;
    qtTexts.reset();
    if (locale.language() == QLocale::English)
        return;
    qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load("qtbase_" + locale.name(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts.get());
}

} // namespace startlanguage
