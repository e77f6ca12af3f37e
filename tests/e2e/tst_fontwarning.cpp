#include "fontsetting.h"
#include "testregistry.h"
#include "xsession.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {

const QString noJapaneseFont = "算数図解：日本語のフォントがないので、文字が四角になります。"
                               "fonts-ipafont-gothic を入れてください。"
                               "(No Japanese font: the texts show as boxes. Install fonts-ipafont-gothic.)";

} // namespace

// The program with one font folder only: without a Japanese font it says so on the terminal and
// starts all the same; with any of the Japanese fonts the package accepts it says nothing of fonts.
class FontWarningTest : public QObject {
    Q_OBJECT

private:
    XSession x;

private slots:
    void initTestCase() { START_X_SESSION(x); }

    void cleanupTestCase() { x.stop(); }

    void saysWhenNoFontHasTheTexts_data()
    {
        QTest::addColumn<QString>("fonts");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("DejaVu only") << fontfolders::dejaVu << QStringList { noJapaneseFont };
        QTest::newRow("IPA Gothic") << fontfolders::ipaGothic << QStringList();
        QTest::newRow("Noto Sans CJK") << fontfolders::notoCjk << QStringList();
        QTest::newRow("Droid Sans Fallback") << fontfolders::droidFallback << QStringList();
    }

    void saysWhenNoFontHasTheTexts()
    {
        QFETCH(QString, fonts);
        QFETCH(QStringList, said);
        QVERIFY2(QFile::exists(fonts), qPrintable(fonts + " is missing"));
        const FontSetting setting({ fonts });
        QVERIFY(setting.isValid());
        QProcessEnvironment env = x.environment();
        env.insert("FONTCONFIG_FILE", setting.fileName());
        QProcess program;
        auto finish = qScopeGuard([&] { XSession::end(program); });
        program.setProcessEnvironment(env);
        program.start(SANSU_EXECUTABLE, {});
        QVERIFY(program.waitForStarted());
        QVERIFY2(XSession::waitFor([&] { return !x.findWindows("^タイトル$").isEmpty(); }),
            "the title screen did not appear");
        QVERIFY2(XSession::waitFor([&] { return !x.findWindows("^算数「図解」　byR\\.Hollin$").isEmpty(); }),
            "the main window did not follow");
        XSession::end(program);
        // The program's own lines all begin with its name; Qt may add lines of its own.
        const QStringList lines = QString::fromUtf8(program.readAllStandardError()).split('\n');
        QCOMPARE(lines.filter(QRegularExpression("^算数図解")), said);
    }
};

SANSU_TEST(FontWarningTest)
#include "tst_fontwarning.moc"
