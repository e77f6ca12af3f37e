#include "testregistry.h"
#include "xsession.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {

QString badScale(const QString& value)
{
    return "算数図解：--scale=" + value
        + " は使えません。fit か 1 から 4 までの数（1.5 など）を指定してください。\n"
          "（画面に合わせた大きさで表示します。）\n";
}

QString badFactor(const QString& value)
{
    return "算数図解：QT_SCALE_FACTOR=" + value
        + " は使えません。0.25 から 8 までの数（1.5 など）にしてください。\n"
          "（QT_SCALE_FACTOR は使わずに、画面に合わせた大きさで表示します。）\n";
}

QString badDpi(const QString& value)
{
    return "算数図解：X のリソースの Xft.dpi: " + value
        + " は使えません。48 から 480 までの数（2 倍の画面なら 192）のはずです。\n"
          "（Xft.dpi は 96 として表示します。）\n";
}

QString badLanguage(const QString& value)
{
    return "算数図解：--lang=" + value + " は使えません。ja, en, ko, zh-Hans のどれかを指定してください。(--lang="
        + value + " is not offered: give one of ja, en, ko, zh-Hans.)\n";
}

QString noScreen(const QString& reason)
{
    return "算数図解：画面に接続できません。デスクトップの中で起動してください。\n（" + reason + "）\n";
}

// The program's own lines on stderr (each of its messages begins with its name, its second line
// with a parenthesis); Qt may add lines of its own.
QString programLines(const QByteArray& stderrBytes)
{
    const QStringList lines = QString::fromUtf8(stderrBytes).split('\n');
    const QStringList own = lines.filter(QRegularExpression("^(算数図解|（)"));
    return own.isEmpty() ? QString() : own.join('\n') + '\n';
}

// The title's design size in logical pixels (7035 × 4470 twips).
const QSize titleSize(469, 298);

} // namespace

// Values a careless hand or a broken desktop gives the program at its start — on the command line,
// in the environment, in the X resources — on a 1920 × 1080 screen, where the design fits at 2.25.
// Each is named on the terminal in Japanese (a language not offered in English too); the program
// starts at the size it would have without it, or, where no window can be had, says why and ends
// with status 1. Never a crash, never a process without a window, never a size no screen needs.
class BadStartValuesTest : public QObject {
    Q_OBJECT

private:
    XSession x { { QSize(1920, 1080), true, 0 } };

private slots:
    void initTestCase() { START_X_SESSION(x); }

    void cleanup() { QVERIFY(x.publishResources({})); }

    void cleanupTestCase() { x.stop(); }

    void namedAndStartsFitted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // NAME=value for the program's environment (the session's QT_SCALE_FACTOR=1 taken away).
        QTest::addColumn<QStringList>("environment");
        // The root window's resources, as xrdb publishes them.
        QTest::addColumn<QByteArray>("resources");
        QTest::addColumn<QString>("said");
        // Screen pixels per design pixel of the title; 0: no window, status 1.
        QTest::addColumn<double>("scale");

        const QString digits(50000, '1');
        QTest::newRow("--scale= 50,000 digits")
            << QStringList { "--scale=" + digits } << QStringList() << QByteArray() << badScale(digits) << 2.25;
        // A number from 1 to 4 at any length: taken as the short one would be (1.55556 to Qt).
        QTest::newRow("--scale=1. and 100,000 fives") << QStringList { "--scale=1." + QString(100000, '5') }
                                                      << QStringList() << QByteArray() << QString() << 1.55556;

        // A language not offered: named, and the program starts in the environment's (Japanese here).
        QTest::newRow("--lang=fr") << QStringList { "--lang=fr" } << QStringList() << QByteArray() << badLanguage("fr")
                                   << 2.25;
        QTest::newRow("--lang=fr --scale=9, named in that order")
            << QStringList { "--scale=9", "--lang=fr" } << QStringList() << QByteArray()
            << badLanguage("fr") + badScale("9") << 2.25;

        for (const char* value : { "0", "nan", "inf", "1e9", "1e-9", "100", "-2" })
            QTest::addRow("QT_SCALE_FACTOR=%s", value)
                << QStringList() << QStringList { QString("QT_SCALE_FACTOR=") + value } << QByteArray()
                << badFactor(value) << 2.25;

        // Qt never scales below its own pixels: a low density is the design's size, fitted.
        QTest::newRow("Xft.dpi 72") << QStringList() << QStringList() << QByteArray("Xft.dpi:\t72\n") << QString()
                                    << 2.25;
        QTest::newRow("Xft.dpi 48") << QStringList() << QStringList() << QByteArray("Xft.dpi:\t48\n") << QString()
                                    << 2.25;
        for (const char* value : { "1", "0.5", "96000", "192 junk" })
            QTest::addRow("Xft.dpi %s", value)
                << QStringList() << QStringList() << QByteArray("Xft.dpi:\t") + value + "\n"
                << badDpi(value) << 2.25;
        // Read alike by the program and Qt: the ratio 1.5 and the fit 1.5 of 1280 × 720, or the
        // ratio 2 and the fit 1.
        QTest::newRow("Xft.dpi after a space")
            << QStringList() << QStringList() << QByteArray("Xft.dpi: 144\n") << QString() << 2.25;
        QTest::newRow("Xft.dpi twice, the last counts")
            << QStringList() << QStringList() << QByteArray("Xft.dpi:\t144\nXft.dpi:\t192\n") << QString() << 2.0;

        const QString display = x.display();
        QTest::newRow("DISPLAY=:N.-1") << QStringList() << QStringList { "DISPLAY=" + display + ".-1" } << QByteArray()
                                       << noScreen("DISPLAY=" + display + ".-1 の画面に接続できませんでした。") << 0.0;
        QTest::newRow("-display :N.-1") << QStringList { "-display", display + ".-1" } << QStringList() << QByteArray()
                                        << noScreen("-display " + display + ".-1 の画面に接続できませんでした。")
                                        << 0.0;
        QTest::newRow("-platform nosuch") << QStringList { "-platform", "nosuch" } << QStringList() << QByteArray()
                                          << noScreen("-platform nosuch の画面を開けませんでした。") << 0.0;
    }

    void namedAndStartsFitted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, resources);
        QFETCH(QString, said);
        QFETCH(double, scale);
        QVERIFY(x.publishResources(resources));
        QProcessEnvironment env = x.fittedEnvironment();
        for (const QString& setting : environment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess program;
        const auto ended = qScopeGuard([&] { XSession::end(program); });
        program.setProcessEnvironment(env);
        program.start(SANSU_EXECUTABLE, arguments);
        QVERIFY(program.waitForStarted());

        if (scale == 0) {
            QVERIFY2(program.waitForFinished(30000), "the program runs on");
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 1);
            QCOMPARE(programLines(program.readAllStandardError()), said);
            return;
        }

        // The title at the zoom, then the main window, maximised and active.
        const QSize expected(qRound(titleSize.width() * scale), qRound(titleSize.height() * scale));
        QRect title;
        bool shown = false;
        // A crash ends the wait at once.
        XSession::waitFor([&] {
            const QString id = x.findWindows("^タイトル$").value(0);
            title = id.isEmpty() ? QRect() : x.windowGeometry(id);
            shown
                = std::abs(title.width() - expected.width()) <= 2 && std::abs(title.height() - expected.height()) <= 2;
            return shown || program.state() != QProcess::Running;
        });
        QVERIFY2(shown,
            qPrintable(QString("no title of %1×%2 (the last seen: %3×%4; the program %5)")
                           .arg(expected.width())
                           .arg(expected.height())
                           .arg(title.width())
                           .arg(title.height())
                           .arg(program.state() == QProcess::Running ? "runs" : "has ended")));
        QVERIFY2(XSession::waitFor([&] {
            const QString id = x.findWindows("^算数「図解」　byR\\.Hollin$").value(0);
            return !id.isEmpty() && x.property(id, "_NET_WM_STATE").contains("MAXIMIZED_HORZ")
                && x.property(QString(), "_NET_ACTIVE_WINDOW").endsWith(QString::number(id.toULong(), 16));
        }),
            "the main window did not follow");
        QVERIFY(program.state() == QProcess::Running);
        XSession::end(program);
        QCOMPARE(programLines(program.readAllStandardError()), said);
    }
};

SANSU_TEST(BadStartValuesTest)
#include "tst_badstartvalues.moc"
