#include "testregistry.h"
#include "xsession.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString noJapaneseFont = "算数図解：日本語のフォントがないので、文字が四角になります。"
                               "fonts-ipafont-gothic を入れてください。"
                               "(No Japanese font: the texts show as boxes. Install fonts-ipafont-gothic.)";

// A fontconfig setting of the test's own that sees only the fonts of one folder.
bool writeFontConfig(const QString& path, const QString& fontFolder, const QString& cacheFolder)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                       "  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n</fontconfig>\n")
                   .arg(fontFolder, cacheFolder)
                   .toUtf8());
    return true;
}

} // namespace

// The program with one font folder only: without a Japanese font it says so on the terminal and
// starts all the same; with any of the Japanese fonts the package accepts it says nothing of fonts.
class FontWarningTest : public QObject {
    Q_OBJECT

private:
    XSession x;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(x.start(&error), qPrintable(error));
    }

    void cleanupTestCase() { x.stop(); }

    void saysWhenNoFontHasTheTexts_data()
    {
        QTest::addColumn<QString>("fonts");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("DejaVu only") << "/usr/share/fonts/truetype/dejavu" << QStringList { noJapaneseFont };
        QTest::newRow("IPA Gothic") << "/usr/share/fonts/opentype/ipafont-gothic" << QStringList();
        QTest::newRow("Noto Sans CJK") << "/usr/share/fonts/opentype/noto" << QStringList();
        QTest::newRow("Droid Sans Fallback") << "/usr/share/fonts/truetype/droid" << QStringList();
    }

    void saysWhenNoFontHasTheTexts()
    {
        QFETCH(QString, fonts);
        QFETCH(QStringList, said);
        QVERIFY2(QFile::exists(fonts), qPrintable(fonts + " is missing"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeFontConfig(dir.filePath("fonts.conf"), fonts, dir.filePath("cache")));
        QProcessEnvironment env = x.environment();
        env.insert("FONTCONFIG_FILE", dir.filePath("fonts.conf"));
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
