#include "testregistry.h"
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

const QString mainTitle = "算数「図解」　byR.Hollin";

QPoint twips(int x, int y)
{
    return QPoint(int(std::lround(x / 15.0)), int(std::lround(y / 15.0)));
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The viewers in the real program under a real X server and window manager, opened from the
// help menu as a user opens them.
class DocumentViewersTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    QProcess program;
    QTemporaryDir home;
    QString mainId;

    void key(const QString& keys) { x.run("xdotool", { "key", "--clearmodifiers", keys }); }

    void click(const QString& windowId, QPoint client)
    {
        const QRect window = x.windowGeometry(windowId);
        x.run("xdotool",
            { "mousemove", QString::number(window.x() + client.x()), QString::number(window.y() + client.y()), "click",
                "1" });
    }

    QString waitForWindow(const QString& title)
    {
        QString id;
        XSession::waitFor([&] {
            id = x.findWindows("^" + QRegularExpression::escape(title) + "$").value(0);
            return !id.isEmpty();
        });
        return id;
    }

    bool waitUntilGone(const QString& title)
    {
        return XSession::waitFor(
            [&] { return x.findWindows("^" + QRegularExpression::escape(title) + "$").isEmpty(); });
    }

    // Opens 操作説明, presses its "印　刷" and takes the print dialog's choice with Enter; the
    // viewer's window, empty when a window did not come or go.
    QString printSousaWithEnter()
    {
        key("alt+h");
        key("q");
        const QString id = waitForWindow("操作説明");
        if (id.isEmpty())
            return id;
        click(id, twips(5880 + 1455 / 2, 120 + 375 / 2));
        if (waitForWindow("印刷").isEmpty())
            return QString();
        key("Return");
        return waitUntilGone("印刷") ? id : QString();
    }

private slots:
    void initTestCase()
    {
        START_X_SESSION(x);
        QProcessEnvironment env = x.environment();
        // No spooler: the print dialog offers printing to a PDF file under this home.
        env.insert("CUPS_SERVER", home.filePath("no-cups.sock"));
        env.insert("HOME", home.path());
        env.remove("PRINTER");
        env.remove("LPDEST");
        program.setProcessEnvironment(env);
        // Started elsewhere than beside its documents: they are found beside the executable.
        program.setWorkingDirectory(home.path());
        program.start(SANSU_EXECUTABLE, {});
        QVERIFY(program.waitForStarted());
        mainId = waitForWindow(mainTitle);
        QVERIFY2(!mainId.isEmpty(), "the main window did not appear");
        QVERIFY(XSession::waitFor([&] { return x.property(mainId, "_NET_WM_STATE").contains("MAXIMIZED_HORZ"); }));
    }

    void cleanupTestCase()
    {
        XSession::end(program);
        x.stop();
    }

    void menuOpensViewer_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QPoint>("cancel"); // centre of "ｷｬﾝｾﾙ", client pixels
        QTest::addColumn<QPoint>("print");
        QTest::newRow("MyPROG") << QStringList { "alt+h", "Down", "Down", "Down", "Return" } << "私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ"
                                << QColor(0, 192, 0) << twips(7920 + 1335 / 2, 120 + 375 / 2)
                                << twips(6360 + 1215 / 2, 120 + 375 / 2);
        QTest::newRow("Sousa") << QStringList { "alt+h", "q" } << "操作説明" << QColor(255, 224, 192)
                               << twips(7800 + 1455 / 2, 120 + 375 / 2) << twips(5880 + 1455 / 2, 120 + 375 / 2);
        QTest::newRow("Jugyo") << QStringList { "alt+h", "j" } << "授業での活用例" << QColor(0, 192, 192)
                               << twips(7800 + 1455 / 2, 120 + 375 / 2) << twips(5760 + 1455 / 2, 120 + 375 / 2);
        QTest::newRow("SaiHaihu") << QStringList { "alt+h", "u" } << "このソフトのコピーなどについて"
                                  << QColor(192, 192, 255) << twips(7920 + 1455 / 2, 120 + 375 / 2)
                                  << twips(5760 + 1455 / 2, 120 + 375 / 2);
    }

    // Opens maximised and modal over the main window, with the shipped document in its text box
    // (white from 600 twips down, the window's colour above); a close by the window manager and
    // a cancelled print dialog leave it open; "ｷｬﾝｾﾙ" closes it.
    void menuOpensViewer()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, title);
        QFETCH(QColor, background);
        QFETCH(QPoint, cancel);
        QFETCH(QPoint, print);
        for (const QString& k : keys)
            key(k);
        const QString id = waitForWindow(title);
        QVERIFY2(!id.isEmpty(), qPrintable(title + " did not open"));
        QVERIFY(XSession::waitFor([&] { return x.property(id, "_NET_WM_STATE").contains("MAXIMIZED_VERT"); }));
        QVERIFY(x.property(id, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"));
        QVERIFY(x.property(id, "WM_TRANSIENT_FOR").endsWith(QString("0x%1").arg(mainId.toULongLong(), 0, 16)));

        const QRect window = x.windowGeometry(id);
        QImage shot;
        const QPoint above = window.topLeft() + twips(120, 300);
        const QPoint inText = window.topLeft() + twips(60, 600) + QPoint(2, 2);
        QVERIFY2(XSession::waitFor([&] {
            shot = x.screenshot();
            return QColor(shot.pixel(above)) == background && QColor(shot.pixel(inText)) == QColor(Qt::white);
        }),
            qPrintable(QString("%1 at %2,%3").arg(QColor(shot.pixel(above)).name()).arg(above.x()).arg(above.y())));
        // The text box ends at its designed width, the window's colour beyond it.
        const QPoint beyond = window.topLeft() + twips(9495 + 60, 1200);
        QCOMPARE(QColor(shot.pixel(beyond)), background);

        key("alt+F4");
        // The print dialog coming up proves that the close request has been handled before.
        click(id, print);
        const QString dialog = waitForWindow("印刷");
        QVERIFY2(!dialog.isEmpty(), "no print dialog");
        QVERIFY(!x.findWindows("^" + QRegularExpression::escape(title) + "$").isEmpty());
        key("Escape");
        QVERIFY(waitUntilGone("印刷"));
        QVERIFY(QDir(home.path()).entryList({ "*.pdf" }).isEmpty());

        click(id, cancel);
        QVERIFY2(waitUntilGone(title), "ｷｬﾝｾﾙ did not close the viewer");
        QVERIFY(!x.findWindows("^" + QRegularExpression::escape(mainTitle) + "$").isEmpty());
    }

    // Through the platform's print dialog with its page range 1 to 1 preset: the whole document.
    void printDialogPrintsTheWholeText()
    {
        const QString id = printSousaWithEnter();
        QVERIFY2(!id.isEmpty(), "the viewer or its print dialog did not come and go");
        // The dialog names the file after the print job, which is named after the document.
        const QString pdf = home.filePath("Sousa.pdf");
        QVERIFY2(XSession::waitFor([&] { return run("pdfinfo", { pdf }).contains("Pages:"); }), "nothing printed");
        const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", { pdf })).captured(1).toInt();
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        const QString text = run("pdftotext", { pdf, "-" });
        QVERIFY2(text.contains("このプログラムでできること"), qPrintable(text.left(200)));
        // The document's last line: every page was printed.
        QVERIFY(text.contains("めの速さ、はじめの色、「通常移動」から始まります。"));
        click(id, twips(7800 + 1455 / 2, 120 + 375 / 2));
        QVERIFY(waitUntilGone("操作説明"));
    }

    // Where "印　刷" then Enter puts the PDF when there is no printer: the dialog proposes the
    // current folder when it lies inside the home folder, else the home folder; with HOME unset
    // the home folder is "/", so every folder lies inside it. Each row starts the program afresh.
    void pdfWithoutPrinterLands_data()
    {
        QTest::addColumn<bool>("homeSet");
        QTest::addColumn<QString>("startIn"); // "home", "home/sub" or "elsewhere"
        QTest::addColumn<QString>("lands"); // where Sousa.pdf comes out, in the same terms
        QTest::newRow("started in HOME") << true << "home"
                                         << "home";
        QTest::newRow("started in a folder inside HOME") << true << "home/sub"
                                                         << "home/sub";
        QTest::newRow("started outside HOME") << true << "elsewhere"
                                              << "home";
        QTest::newRow("HOME unset") << false << "elsewhere"
                                    << "elsewhere";
    }

    void pdfWithoutPrinterLands()
    {
        QFETCH(bool, homeSet);
        QFETCH(QString, startIn);
        QFETCH(QString, lands);
        XSession::end(program); // the class's program; each row has its own
        QTemporaryDir rowHome, elsewhere;
        QVERIFY(QDir(rowHome.path()).mkdir("sub"));
        const QMap<QString, QString> folders = { { "home", rowHome.path() }, { "home/sub", rowHome.filePath("sub") },
            { "elsewhere", elsewhere.path() } };
        QProcessEnvironment env = x.environment();
        env.insert("CUPS_SERVER", rowHome.filePath("no-cups.sock"));
        env.remove("PRINTER");
        env.remove("LPDEST");
        if (homeSet)
            env.insert("HOME", rowHome.path());
        else
            env.remove("HOME");
        QProcess rowProgram;
        rowProgram.setWorkingDirectory(folders[startIn]);
        auto finish = qScopeGuard([&] { XSession::end(rowProgram); });
        QVERIFY2(!x.startMainWindow(rowProgram, SANSU_EXECUTABLE, env).isEmpty(), "the main window did not appear");

        const QString id = printSousaWithEnter();
        QVERIFY2(!id.isEmpty(), "the viewer or its print dialog did not come and go");
        const QString pdf = QDir(folders[lands]).filePath("Sousa.pdf");
        QVERIFY2(
            XSession::waitFor([&] { return run("pdfinfo", { pdf }).contains("Pages:"); }), qPrintable("no " + pdf));
        // Nowhere else.
        for (const QString& folder : folders)
            if (folder != folders[lands])
                QVERIFY2(!QFileInfo::exists(QDir(folder).filePath("Sousa.pdf")), qPrintable(folder));
        QVERIFY(!QFileInfo::exists("/Sousa.pdf"));
        click(id, twips(7800 + 1455 / 2, 120 + 375 / 2));
        QVERIFY(waitUntilGone("操作説明"));
    }
};

SANSU_TEST(DocumentViewersTest)
#include "tst_documentviewers.moc"
