#include "testregistry.h"
#include "xsession.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* const cannotConnect = "算数図解：画面に接続できません。デスクトップの中で起動してください。\n";

// A display number with no X server behind it: neither its socket nor its lock file exists.
QString displayWithoutServer()
{
    for (int n = 90; n < 200; ++n)
        if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n))
            && !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
            return QString(":%1").arg(n);
    return QString();
}

} // namespace

// The program where no screen can be opened, or where the screen goes away while it runs.
class NoScreenTest : public QObject {
    Q_OBJECT

private slots:
    // A word in Japanese on the terminal and status 1: no abort, no core file, none of Qt's English.
    void saysWhyItCannotStart_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("first");
        const QString free = displayWithoutServer();
        QVERIFY2(!free.isEmpty(), "no free display number");
        const QString noDisplay = "（DISPLAY が設定されていないので、どの画面に表示するかがわかりません。）\n";
        QTest::newRow("DISPLAY unset") << QString() << QString() << noDisplay << QStringList() << QString();
        // A bad factor is named first; the program would go on at the fitted size.
        QTest::newRow("DISPLAY unset, --scale=1,5")
            << QString() << QString() << noDisplay << QStringList { "--scale=1,5" }
            << "算数図解：--scale=1,5 は使えません。fit か 1 から 4 までの数（1.5 など）を指定してください。\n"
               "（画面に合わせた大きさで表示します。）\n";
        QTest::newRow("DISPLAY without a server")
            << QString() << free << QString("（DISPLAY=%1 の画面に接続できませんでした。）\n").arg(free)
            << QStringList() << QString();
        QTest::newRow("xcb chosen, DISPLAY unset") << "xcb" << QString() << noDisplay << QStringList() << QString();
        QTest::newRow("wayland chosen, no compositor")
            << "wayland" << QString() << "（QT_QPA_PLATFORM=wayland の画面を開けませんでした。）\n"
            << QStringList() << QString();
    }

    void saysWhyItCannotStart()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, reason);
        QFETCH(QStringList, arguments);
        QFETCH(QString, first);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE" })
            env.remove(name);
        if (!platform.isEmpty())
            env.insert("QT_QPA_PLATFORM", platform);
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        QTemporaryDir here;
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(here.path());
        program.start(SANSU_EXECUTABLE, arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), first + cannotConnect + reason);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // The X server ends under the running program: the program ends too, by itself and without a
    // crash (under the sanitizers, without a report).
    void endsWhenTheScreenGoes()
    {
        XSession x;
        START_X_SESSION(x);
        QProcess program;
        auto finish = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
        });
        QVERIFY2(!x.startMainWindow(program, SANSU_EXECUTABLE).isEmpty(), "the main window did not appear");
        x.stop();
        QVERIFY2(program.waitForFinished(20000), "the program runs on without its screen");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
    }
};

SANSU_TEST(NoScreenTest)
#include "tst_noscreen.moc"
