/*
 * Checks how the program picks its language and what that choice changes: the windows' and fixed
 * texts, the size a text is set in, and the document file names. The chosen language is state
 * shared by the whole process: language::choose() sets it, and the lookups in design and texts
 * then answer in it. A test therefore has to choose first and collect texts afterwards, and
 * cleanup() puts Japanese back before the next one runs. The remaining tests compare the template
 * in po/ with freshly extracted texts, and feed the pure selection functions with environment
 * values, browser preferences and tags.
 */
#include "model/design.h"
#include "model/translationtemplate.h"
#include "texts/language.h"
#include "texts/texts.h"

#include "testregistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Every text of the chosen language: the windows' and the fixed ones.
QStringList everyText()
{
    // The order is fixed: window by window the caption, the controls and the menu, then the fixed
    // texts. lengthenedLanguageLengthensEveryText() pairs two of these lists by index, so the
    // order must not depend on the language.
    QStringList all;
    for (const design::Window& w : design::windows()) {
        all << w.caption << w.accessibleName;
        for (const design::Control& c : w.controls)
            all << c.text << c.accessibleName << c.accessibleDescription;
        for (const design::MenuEntry& m : w.menu)
            all << m.caption << m.accessibleName;
    }
    for (const texts::FixedText& t : texts::fixedTexts()) {
        // A fixed text marked as not translatable stays out of the list, so the tests below
        // neither look for leftover Japanese in it nor expect it to grow.
        if (!t.translatable)
            continue;
        // The length is passed on explicitly because a string_view need not end in a null
        // character.
        const std::string_view text = texts::text(t.id);
        all << QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    // A null QString compares equal to an empty one, so this drops the captions and names that the
    // design leaves empty. A text that is empty in just one language makes the lists differ in
    // length.
    all.removeAll(QString());
    return all;
}

// The tags on offer without Japanese, the source language, in the order language::offered() gives
// them. The rows of everyTextTranslated() come from here.
QStringList translations()
{
    QStringList tags;
    for (const std::string_view tag : language::offered())
        if (tag != language::japanese)
            tags << QString::fromUtf8(tag.data(), qsizetype(tag.size()));
    return tags;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without the ending. Renaming one of a pair means renaming the
// other.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, also when a check has
    // failed and returned early. Without it a test that chose English would leave English to the
    // next, and fittedSize() and documentsOfTheLanguage() start out expecting Japanese.
    void cleanup() { language::choose(language::japanese); }

    // The template in po/ is what the design, the desktop entry and the listing give (the build
    // has read the last two's texts): a text added or changed in any of them reaches the translators.
    void templateIsCurrent()
    {
        QFile extracted(QStringLiteral(SANSU_EXTRACTED_TEXTS));
        QVERIFY2(extracted.open(QIODevice::ReadOnly), SANSU_EXTRACTED_TEXTS);
        QFile file(QStringLiteral(SANSU_SOURCE_DIR "/po/sansu-zukai.pot"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The comparison is byte for byte, and neither file is opened in text mode, so a different
        // order of entries or other line ends fail it just as a changed text does.
        QVERIFY2(file.readAll() == QByteArray::fromStdString(translationTemplate(extracted.readAll().toStdString())),
            "po/sansu-zukai.pot is not the design's, the desktop entry's and the listing's: "
            "cmake --build build --target update-pot");
    }

    // The tags are written out here because everyTextTranslated() takes its rows from the same
    // list: a translation that dropped out of the build would merely cost it a row, not fail it.
    // QCOMPARE also holds the order.
    void theBuildCarriesTheThreeTranslations() { QCOMPARE(translations(), (QStringList { "en", "ko", "zh-Hans" })); }

    // Each language has a current translation of every text: none missing, none made for a
    // Japanese text the design no longer has.
    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("tag");
        for (const QString& tag : translations())
            QTest::newRow(qPrintable(tag)) << tag;
    }

    void everyTextTranslated()
    {
        QFETCH(QString, tag);
        // This must come before everyText() and texts::untranslated(), which take no tag and work
        // on the language chosen at that moment.
        QVERIFY(language::choose(tag.toStdString()));
        const QStringList texts = everyText();
        QStringList missing;
        for (const std::string& context : texts::untranslated())
            missing << QString::fromStdString(context);
        QVERIFY2(missing.isEmpty(), qPrintable(tag + " lacks: " + missing.join(", ")));
        // No Japanese left in it: no kana anywhere; no kanji in English or Korean (Korean is
        // written in Hangul).
        const QRegularExpression kana(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{FF61}-\\x{FF9F}]"));
        const QRegularExpression ideographs(QStringLiteral("[\\x{4E00}-\\x{9FFF}]"));
        // The kana range takes in more than letters: the middle dot U+30FB and the long vowel mark
        // U+30FC lie inside it, so a translation using either of them fails.
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(kana), qPrintable(tag + ": " + text));
            // Chinese is written with the same block of ideographs, so for zh-Hans only kana can
            // give leftover Japanese away. A stray "円" fails in English and Korean but passes
            // here.
            if (tag != "zh-Hans")
                QVERIFY2(!text.contains(ideographs), qPrintable(tag + ": " + text));
        }
    }

    // The test language makes every text longer and keeps one mnemonic mark and each placeholder.
    void lengthenedTexts_data()
    {
        // The added characters are copied from the text's own start. A text of 4 characters gains
        // 1, one of 8 gains 2, one of 17 gains 5, and a single character still gains 1. In the
        // menu entry the copy "ﾌｧ" ends before "(&F)", and in the placeholder row "ファイル「" ends
        // just before "%1", so neither mark appears twice.
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("lengthened");
        QTest::newRow("a button") << "スタート"
                                  << "スタートス";
        QTest::newRow("a menu entry") << "ﾌｧｲﾙ(&F)"
                                      << "ﾌｧｲﾙ(&F)ﾌｧ";
        QTest::newRow("a placeholder") << "ファイル「%1」が見つかりません。"
                                       << "ファイル「%1」が見つかりません。ファイル「";
        QTest::newRow("one character") << "×"
                                       << "××";
        QTest::newRow("lines") << "あい\nうえ"
                               << "あい\nうえあ";
    }

    void lengthenedTexts()
    {
        QFETCH(QString, japanese);
        QFETCH(QString, lengthened);
        // The function is called directly, so the chosen language plays no part here; the next
        // test covers the way through language::choose().
        QCOMPARE(QString::fromStdString(texts::lengthen(japanese.toStdString())), lengthened);
    }

    void lengthenedLanguageLengthensEveryText()
    {
        // The Japanese list has to be taken before the language changes, since both lists come
        // from the same function.
        const QStringList japanese = everyText();
        QVERIFY(language::choose(language::lengthened));
        const QStringList longer = everyText();
        // Equal lengths are checked first because the loop indexes both lists with one counter; a
        // failure here returns before an index could run past the end.
        QCOMPARE(longer.size(), japanese.size());
        // Only texts with at least one character outside ASCII must grow. A text made of ASCII
        // alone is not checked either way.
        for (qsizetype i = 0; i < japanese.size(); ++i)
            if (japanese[i].contains(QRegularExpression(QStringLiteral("[^\\x{0}-\\x{7F}]"))))
                QVERIFY2(
                    longer[i].startsWith(japanese[i]) && longer[i].size() > japanese[i].size(), qPrintable(longer[i]));
        // choose() accepts this language although it is not in the offered list. As translations()
        // reads that list, everyTextTranslated() gets no row for it and does not demand a
        // translation.
        const std::vector<std::string_view> offered = language::offered();
        QVERIFY(std::find(offered.begin(), offered.end(), language::lengthened) == offered.end());
    }

    // The desktop's environment, read in gettext's order.
    void fromEnvironment_data()
    {
        // The columns stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in the order
        // fromEnvironment() takes them. The rows fix two stages: LC_ALL, then LC_MESSAGES, then
        // LANG settle the locale, and only if that is a real one, not C or POSIX, is LANGUAGE
        // tried from left to right, ahead of the locale itself.
        QTest::addColumn<QString>("languageList");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "ja";
        QTest::newRow("LANG=C") << ""
                                << ""
                                << ""
                                << "C"
                                << "ja";
        QTest::newRow("LANG=C.UTF-8") << ""
                                      << ""
                                      << ""
                                      << "C.UTF-8"
                                      << "ja";
        QTest::newRow("POSIX") << ""
                               << ""
                               << ""
                               << "POSIX"
                               << "ja";
        QTest::newRow("LANG=en_US.UTF-8") << ""
                                          << ""
                                          << ""
                                          << "en_US.UTF-8"
                                          << "en";
        QTest::newRow("LANG=en_GB") << ""
                                    << ""
                                    << ""
                                    << "en_GB"
                                    << "en";
        QTest::newRow("LANG=ja_JP.UTF-8") << ""
                                          << ""
                                          << ""
                                          << "ja_JP.UTF-8"
                                          << "ja";
        QTest::newRow("LANG=zh_CN.UTF-8") << ""
                                          << ""
                                          << ""
                                          << "zh_CN.UTF-8"
                                          << "zh-Hans";
        // For Chinese the region decides the script: CN and SG lead to zh-Hans, while TW finds no
        // match. For English the region makes no difference, as en_US and en_GB show.
        QTest::newRow("LANG=zh_SG") << ""
                                    << ""
                                    << ""
                                    << "zh_SG"
                                    << "zh-Hans";
        QTest::newRow("LANG=ko_KR.UTF-8") << ""
                                          << ""
                                          << ""
                                          << "ko_KR.UTF-8"
                                          << "ko";
        QTest::newRow("zh_TW falls through to Japanese") << ""
                                                         << ""
                                                         << ""
                                                         << "zh_TW.UTF-8"
                                                         << "ja";
        QTest::newRow("fr_FR is not offered") << ""
                                              << ""
                                              << ""
                                              << "fr_FR.UTF-8"
                                              << "ja";
        // C in LC_ALL is an answer, not a gap: the search stops there and does not go on to the
        // English in LANG.
        QTest::newRow("LC_ALL=C wins over LANG=en_US") << ""
                                                       << "C"
                                                       << ""
                                                       << "en_US.UTF-8"
                                                       << "ja";
        QTest::newRow("LC_ALL wins over LC_MESSAGES") << ""
                                                      << "ko_KR.UTF-8"
                                                      << "en_US.UTF-8"
                                                      << ""
                                                      << "ko";
        QTest::newRow("LC_MESSAGES wins over LANG") << ""
                                                    << ""
                                                    << "zh_CN.UTF-8"
                                                    << "en_US.UTF-8"
                                                    << "zh-Hans";
        QTest::newRow("LANGUAGE first") << "ko:en"
                                        << ""
                                        << ""
                                        << "en_US.UTF-8"
                                        << "ko";
        // zh_TW and fr find nothing on offer, en_GB gives en, and the German locale is not needed
        // any more.
        QTest::newRow("LANGUAGE: zh_TW falls through to the next") << "zh_TW:fr:en_GB"
                                                                   << ""
                                                                   << ""
                                                                   << "de_DE.UTF-8"
                                                                   << "en";
        // When the whole list fails, the locale still gets its turn before Japanese: fr and de
        // find nothing, then ko_KR gives ko.
        QTest::newRow("LANGUAGE with nothing offered: the locale") << "fr:de"
                                                                   << ""
                                                                   << ""
                                                                   << "ko_KR.UTF-8"
                                                                   << "ko";
        QTest::newRow("LANGUAGE is not read under LANG=C") << "en"
                                                           << ""
                                                           << ""
                                                           << "C"
                                                           << "ja";
        QTest::newRow("LANGUAGE is not read with nothing set") << "en"
                                                               << ""
                                                               << ""
                                                               << ""
                                                               << "ja";
    }

    void fromEnvironment()
    {
        QFETCH(QString, languageList);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        // The arrays own the bytes that the pointers below refer to. All four parameters are C
        // strings, so a swapped pair would compile and show up only in the rows on precedence.
        const QByteArray a = languageList.toUtf8(), b = lcAll.toUtf8(), c = lcMessages.toUtf8(), d = lang.toUtf8();
        QCOMPARE(
            QString::fromUtf8(language::fromEnvironment(a.constData(), b.constData(), c.constData(), d.constData())),
            chosen);
        // getenv() returns null for a variable that is not set, so null pointers must be accepted
        // and lead to Japanese.
        QCOMPARE(QString::fromUtf8(language::fromEnvironment(nullptr, nullptr, nullptr, nullptr)), QString("ja"));
    }

    // A browser's languages, in its order.
    void fromPreferences_data()
    {
        QTest::addColumn<QStringList>("preferences");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("none") << QStringList {} << "ja";
        QTest::newRow("en-US") << QStringList { "en-US", "ja" } << "en";
        QTest::newRow("zh-CN") << QStringList { "zh-CN" } << "zh-Hans";
        QTest::newRow("zh-Hans-SG") << QStringList { "zh-Hans-SG" } << "zh-Hans";
        QTest::newRow("zh alone") << QStringList { "zh" } << "zh-Hans";
        // Both Traditional Chinese tags are passed over instead of being answered with zh-Hans, so
        // the third preference decides.
        QTest::newRow("zh-TW then ko") << QStringList { "zh-TW", "zh-Hant", "ko-KR" } << "ko";
        QTest::newRow("fr, de then en") << QStringList { "fr-FR", "de", "en" } << "en";
        QTest::newRow("nothing offered") << QStringList { "fr-FR", "zh-HK" } << "ja";
        // Japanese is a match of its own here and ends the search; were it merely the fallback,
        // en-US would win.
        QTest::newRow("ja first") << QStringList { "ja-JP", "en-US" } << "ja";
    }

    void fromPreferences()
    {
        QFETCH(QStringList, preferences);
        QFETCH(QString, chosen);
        std::vector<std::string> list;
        for (const QString& p : preferences)
            list.push_back(p.toStdString());
        QCOMPARE(QString::fromUtf8(language::fromPreferences(list)), chosen);
    }

    // --lang and ?lang= take a tag exactly as offered.
    void offeredTags()
    {
        for (const char* tag : { "ja", "en", "zh-Hans", "ko", "x-long" })
            QCOMPARE(QString::fromUtf8(language::offeredTag(tag)), QString(tag));
        // Matching is exact, unlike in the two functions above: "zh" and "ja-JP" are refused here
        // although fromPreferences() understands them, and so is "EN" for its capitals.
        for (const char* tag : { "", "EN", "zh", "zh_CN", "zh-Hant", "fr", "ja-JP" })
            QVERIFY2(language::offeredTag(tag).empty(), tag);
        // A refused tag makes choose() return false and leaves the language as it was.
        QVERIFY(!language::choose("fr"));
        QCOMPARE(QString::fromUtf8(language::chosen()), QString("ja"));
    }

    // A translation too wide for its box is set smaller, down to 70 %; the Japanese never is.
    void fittedSize()
    {
        // The arguments are the size, the width the text needs and the width it has. In Japanese a
        // text twice too wide keeps its 12. In English 120 into 100 gives 12 * 100 / 120 = 10,
        // while 200 into 100 would give 6 and stops at 12 * 0.7 = 8.4. A text that just fits is
        // left alone.
        QCOMPARE(texts::fittedSize(12, 200, 100), 12.0);
        QVERIFY(!texts::shrinks());
        QVERIFY(language::choose("en"));
        QVERIFY(texts::shrinks());
        QCOMPARE(texts::fittedSize(12, 100, 100), 12.0);
        QCOMPARE(texts::fittedSize(12, 120, 100), 10.0);
        QCOMPARE(texts::fittedSize(12, 200, 100), 12 * 0.7);
    }

    // The windows' documents are the language's own files, in UTF-8; Japanese ones stay CP932.
    void documentsOfTheLanguage()
    {
        QCOMPARE(QString(design::window("Sousa").fileName), QString("Sousa.txt"));
        QVERIFY(language::choose("en"));
        // The tag goes between the base name and the extension. The window is looked up anew after
        // each choice, and its name need not match the file's: "Jugyo" has JgyoKX24.
        QCOMPARE(QString(design::window("Sousa").fileName), QString("Sousa.en.txt"));
        QCOMPARE(QString(design::window("Jugyo").fileName), QString("JgyoKX24.en.txt"));
        QVERIFY(language::choose("zh-Hans"));
        QCOMPARE(QString(design::window("About").fileName), QString("AbtKX24.zh-Hans.txt"));
    }
};

SANSU_TEST(LanguagesTest)
#include "tst_languages.moc"
