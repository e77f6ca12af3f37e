/*
 * Checks which language the module picks from the lines left in the page input, and whether
 * documents are then in UTF-8. Each row writes its lines, calls language_choose() and compares
 * both its answer and language::chosen() with the expected tag. The choice is shared state that
 * outlasts a row, which is why cleanup() resets it.
 */
#include "texts/language.h"

#include "testregistry.h"

#include <QTest>

#include <algorithm>

// The module's exports for the page's language, as the page calls them.
extern "C" {
char* page_input(int size);
const char* language_choose(int testHook);
int document_inUtf8();
}

class LanguageCoreTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each data row, a failed one included, so no row or later test starts
    // from another's choice.
    void cleanup() { language::choose(language::japanese); }

    // The page's input: `?lang=` (or the test hook's) on the first line, navigator.languages after it.
    void chosenFromTheAddressAndTheBrowser_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("preferences");
        QTest::addColumn<bool>("testHook");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("the address wins") << "ko" << QStringList { "en-US" } << false << "ko" << true;
        QTest::newRow("?lang=ja over an English browser")
            << "ja" << QStringList { "en-US", "en" } << false << "ja" << false;
        QTest::newRow("an unknown ?lang= is ignored")
            << "fr" << QStringList { "zh-CN", "en" } << false << "zh-Hans" << true;
        // "zh-hans" differs from "zh-Hans" only in case and is still passed over, so ko-KR
        // decides.
        QTest::newRow("only an exact tag") << "zh-hans" << QStringList { "ko-KR" } << false << "ko" << true;
        QTest::newRow("a second line is no preference") << "" << QStringList { "en-GB" } << false << "en" << true;
        QTest::newRow("the lengthened language never from the address")
            << "x-long" << QStringList {} << false << "ja" << false;
        QTest::newRow("the lengthened language from the test hook")
            << "x-long" << QStringList { "en" } << true << "x-long" << false;
        // Order decides, not closeness: fr-FR and zh-TW match nothing offered, and ko-KR comes
        // before en.
        QTest::newRow("the browser's first offered language")
            << "" << QStringList { "fr-FR", "zh-TW", "ko-KR", "en" } << false << "ko" << true;
        QTest::newRow("Singapore's Chinese") << "" << QStringList { "zh-SG" } << false << "zh-Hans" << true;
        QTest::newRow("none offered") << "" << QStringList { "fr", "de-DE" } << false << "ja" << false;
        QTest::newRow("no languages at all") << "" << QStringList {} << false << "ja" << false;
    }

    void chosenFromTheAddressAndTheBrowser()
    {
        QFETCH(QString, asked);
        QFETCH(QStringList, preferences);
        QFETCH(bool, testHook);
        QFETCH(QString, chosen);
        QFETCH(bool, utf8);
        // An empty asked still takes the first line: "" with en-GB becomes a line break and
        // "en-GB", which keeps the preference on the second line.
        const QByteArray input = (QStringList { asked } + preferences).join('\n').toUtf8();
        std::copy(input.begin(), input.end(), page_input(int(input.size())));
        QCOMPARE(QString(language_choose(testHook ? 1 : 0)), chosen);
        QCOMPARE(QString::fromUtf8(language::chosen()), chosen);
        QCOMPARE(document_inUtf8() == 1, utf8);
    }
};

SANSU_TEST(LanguageCoreTest)
#include "tst_languagecore.moc"
