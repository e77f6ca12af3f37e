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

// The program with one font folder only: without a font for its language's script it says so on
// the terminal, naming the language's package, and starts all the same; with any of the Japanese
// fonts the package accepts it says nothing of fonts in Japanese, nor with Noto Sans CJK in Chinese.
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
        QTest::addColumn<QString>("language"); // --lang=
        // The title screen's and the main window's captions, the program's name in the language.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mainTitle");
        QTest::addColumn<QString>("name");
        const QString title = "タイトル", mainTitle = "算数「図解」　byR\\.Hollin", name = "算数図解";
        QTest::newRow("DejaVu only") << fontfolders::dejaVu << QStringList { noJapaneseFont } << "ja" << title
                                     << mainTitle << name;
        QTest::newRow("IPA Gothic") << fontfolders::ipaGothic << QStringList() << "ja" << title << mainTitle << name;
        QTest::newRow("Noto Sans CJK") << fontfolders::notoCjk << QStringList() << "ja" << title << mainTitle << name;
        QTest::newRow("Droid Sans Fallback")
            << fontfolders::droidFallback << QStringList() << "ja" << title << mainTitle << name;
        // Each language by its own script and its own package.
        const QString korean
            = "산수 도해: 한글 글꼴이 없어서 글자가 네모로 나옵니다. fonts-noto-cjk 패키지를 설치하세요.";
        QTest::newRow("ko, DejaVu only") << fontfolders::dejaVu << QStringList { korean } << "ko"
                                         << "제목"
                                         << "산수 도해　byR\\.Hollin"
                                         << "산수 도해";
        QTest::newRow("ko, IPA Gothic only: no Hangul") << fontfolders::ipaGothic << QStringList { korean } << "ko"
                                                        << "제목"
                                                        << "산수 도해　byR\\.Hollin"
                                                        << "산수 도해";
        QTest::newRow("zh-Hans, DejaVu only")
            << fontfolders::dejaVu
            << QStringList { "算术图解：没有中文字体，文字会显示为方框。请安装 fonts-noto-cjk。" } << "zh-Hans"
            << "标题"
            << "算术“图解”　byR\\.Hollin"
            << "算术图解";
        QTest::newRow("zh-Hans, Noto Sans CJK") << fontfolders::notoCjk << QStringList() << "zh-Hans"
                                                << "标题"
                                                << "算术“图解”　byR\\.Hollin"
                                                << "算术图解";
        QTest::newRow("en, DejaVu only") << fontfolders::dejaVu << QStringList() << "en"
                                         << "Title"
                                         << "Sansu Zukai  by R\\.Hollin"
                                         << "Sansu Zukai";
    }

    void saysWhenNoFontHasTheTexts()
    {
        QFETCH(QString, fonts);
        QFETCH(QStringList, said);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, mainTitle);
        QFETCH(QString, name);
        QVERIFY2(QFile::exists(fonts), qPrintable(fonts + " is missing"));
        const FontSetting setting({ fonts });
        QVERIFY(setting.isValid());
        QProcessEnvironment env = x.environment();
        env.insert("FONTCONFIG_FILE", setting.fileName());
        QProcess program;
        auto finish = qScopeGuard([&] { XSession::end(program); });
        program.setProcessEnvironment(env);
        program.start(SANSU_EXECUTABLE, { "--lang=" + language });
        QVERIFY(program.waitForStarted());
        QVERIFY2(XSession::waitFor([&] { return !x.findWindows("^" + title + "$").isEmpty(); }),
            "the title screen did not appear");
        QVERIFY2(XSession::waitFor([&] { return !x.findWindows("^" + mainTitle + "$").isEmpty(); }),
            "the main window did not follow");
        XSession::end(program);
        // The program's own lines all begin with its name; Qt may add lines of its own.
        const QStringList lines = QString::fromUtf8(program.readAllStandardError()).split('\n');
        QCOMPARE(lines.filter(QRegularExpression("^" + name)), said);
    }
};

SANSU_TEST(FontWarningTest)
#include "tst_fontwarning.moc"
