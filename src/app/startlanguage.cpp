#include "app/startlanguage.h"

#include "texts/language.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace startlanguage {

namespace {
constexpr std::string_view option = "--lang=";
} // namespace

std::optional<std::string> fromArguments(int argc, char** argv)
{
    std::optional<std::string> value;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, option.size()) == option)
            value = std::string(argument.substr(option.size()));
    }
    return value;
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
    const std::optional<std::string> asked = fromArguments(argc, argv);
    if (asked && language::choose(*asked))
        return;
    if (asked) {
        const std::string words = badValueMessage(*asked);
        std::fwrite(words.data(), 1, words.size(), stderr);
        std::fflush(stderr);
    }
    language::choose(language::fromEnvironment(
        std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

void applyToQt()
{
    // The test language lengthens the Japanese: Qt's texts stay Japanese there.
    const std::string_view tag = language::chosen() == language::lengthened ? language::japanese : language::chosen();
    const QLocale locale(QString::fromUtf8(tag.data(), qsizetype(tag.size())));
    QLocale::setDefault(locale);
    // Qt's texts are English to begin with. The catalogue is named by the locale ("qtbase_zh_CN"),
    // found by its language alone where the country has none of its own ("qtbase_ja").
    if (locale.language() == QLocale::English)
        return;
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load("qtbase_" + locale.name(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

} // namespace startlanguage
