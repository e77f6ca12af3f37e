/*
 * Each row prepares a private CUPS spooler, runs the helper program against it and compares the
 * helper's standard output with what the user should have been told. Rows expecting no pages end
 * by checking that nothing reached the spooler's output. The others wait for the job to finish,
 * then check its name, page count and circle size.
 */
#include "pdfpage.h"
#include "privatecups.h"
#include "testregistry.h"
#include "xsession.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A backslash and an n, not a line break: the helper writes breaks this way to keep each message
// on one line.
const QString failed = "印刷できませんでした。\\n";

} // namespace

// The print question answered in the program's own process, against a real CUPS spooler.
class PrintCupsTest : public QObject {
    Q_OBJECT

private slots:
    void printThroughCups_data()
    {
        QTest::addColumn<QString>("spooler"); // how the spooler is set up before the answer
        // Arguments for the helper. The directory that stop-spooler needs is added at run time,
        // when it is known.
        QTest::addColumn<QStringList>("helper");
        QTest::addColumn<QString>("told"); // empty: nothing
        QTest::addColumn<int>("pages");

        QTest::newRow("printed") << "running" << QStringList { "ok" } << "" << 1;
        QTest::newRow("cancelled") << "running" << QStringList { "cancel" } << "" << 0;
        QTest::newRow("no spooler") << "none" << QStringList { "ok" } << failed + "印刷の受付（CUPS）に接続できません。"
                                    << 0;
        QTest::newRow("no printer") << "no queue" << QStringList { "ok" } << failed + "プリンターが設定されていません。"
                                    << 0;
        QTest::newRow("queue rejects jobs")
            << "rejecting" << QStringList { "ok" } << failed + "プリンターが印刷を受け付けませんでした。" << 0;
        QTest::newRow("spooler stops while printing") << "running" << QStringList { "ok", "stop-spooler" }
                                                      << failed + "印刷の受付（CUPS）に接続できません。" << 0;
    }

    void printThroughCups()
    {
        QFETCH(QString, spooler);
        QFETCH(QStringList, helper);
        QFETCH(QString, told);
        QFETCH(int, pages);

        // A new spooler for each row, so jobs, PDFs and a removed or rejecting queue don't carry
        // over.
        PrivateCups cups;
        QVERIFY(cups.dir.isValid());
        if (spooler != "none")
            QVERIFY2(cups.start(), "the private CUPS spooler does not start");
        // Removing the queue leaves a running spooler without its printer, whereas cupsreject
        // below keeps the printer but makes it refuse jobs.
        if (spooler == "no queue")
            QVERIFY(cups.run("lpadmin", { "-x", "sansu-pdf" }));
        if (spooler == "rejecting")
            QVERIFY(cups.run("cupsreject", { "sansu-pdf" }));
        if (helper.contains("stop-spooler"))
            helper << cups.dir.path();

        QProcess program;
        program.setProcessEnvironment(cups.environment());
        program.start(SANSU_PRINT_HELPER, helper);
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
            qPrintable(out + QString::fromLocal8Bit(program.readAllStandardError())));

        // What the user was told, and only the main window is left, still running.
        QStringList expected;
        if (!told.isEmpty())
            expected << "told\t算数図解\t" + told;
        // The helper lists its visible windows after the messages, so this line comes last. It
        // stands alone when nothing was told.
        expected << "open\tForm1";
        // Trimmed because the final line break would otherwise add an empty entry to the list.
        QCOMPARE(out.trimmed().split('\n'), expected);

        if (pages == 0) {
            // A job is created before the program goes on, so the spooler must have seen none.
            if (spooler != "none" && !helper.contains("stop-spooler"))
                QCOMPARE(cups.jobs("all"), QByteArray());
            QCOMPARE(cups.pdfs(), QStringList());
            return;
        }
        // The helper can exit before the spooler has written the PDF. The file may also appear
        // while still empty, hence the size; at(0) is reached only when there is exactly one.
        QVERIFY2(XSession::waitFor([&] {
            return cups.jobs("not-completed").isEmpty() && cups.pdfs().size() == 1
                && QFileInfo(cups.pdfDir + "/" + cups.pdfs().at(0)).size() > 0;
        }),
            "the job did not come out of the queue");
        const QString pdf = cups.pdfDir + "/" + cups.pdfs().at(0);
        QCOMPARE(cups.pdfs().size(), 1);
        // Named in the queue, not left as an untitled job.
        QVERIFY(XSession::waitFor([&] { return !cups.jobNames().isEmpty(); }));
        QCOMPARE(cups.jobNames(), QStringList { "元図" });
        QCOMPARE(pdfpage::pageCount(pdf), pages);
        const QRect circle = pdfpage::darkBounds(pdfpage::render(pdf));
        // At 10 pixels per millimetre, widths from about 1053 to 1063 pixels pass.
        QVERIFY2(std::abs(circle.width() / pdfpage::pixelsPerMm - 105.8) <= 0.5,
            qPrintable(QString::number(circle.width())));
        QVERIFY2(std::abs(circle.height() / pdfpage::pixelsPerMm - 105.8) <= 0.5,
            qPrintable(QString::number(circle.height())));
    }
};

SANSU_TEST(PrintCupsTest)
#include "tst_printcups.moc"
