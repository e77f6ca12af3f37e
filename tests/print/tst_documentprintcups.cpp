#include "dialogs/documentviewer.h"
#include "widgets/printchooser.h"

#include "pdfpage.h"
#include "privatecups.h"
#include "recordingmessagebox.h"
#include "testregistry.h"
#include "xsession.h"

#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace {

// The printer the print dialog would leave: the default one, or another queue picked by name.
class QueueChooser : public PrintChooser {
public:
    bool choose(QPrinter& printer, QWidget*) override
    {
        if (!queue.isEmpty())
            printer.setPrinterName(queue);
        printer.setFromTo(1, 1);
        return true;
    }
    QString queue;
};

} // namespace

// A viewer's text printed through a real CUPS spooler, which alone knows whether a job was taken.
class DocumentPrintCupsTest : public QObject {
    Q_OBJECT

private:
    PrivateCups cups;
    QTemporaryDir dir;
    QString startDir;

private slots:
    void initTestCase()
    {
        QVERIFY2(cups.start(), "the private CUPS spooler does not start");
        // libcups reads the server once; the whole class uses this spooler.
        qputenv("CUPS_SERVER", cups.server.toLocal8Bit());
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        QVERIFY(cups.run(
            "lpadmin", { "-p", "other", "-E", "-v", "cups-pdf:/", "-P", "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd" }));
        startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QFile file("Sousa.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 120; ++i)
            file.write("行 " + QByteArray::number(i) + "\r\n");
    }

    void cleanupTestCase() { QDir::setCurrent(startDir); }

    // In this order: the rejecting queue comes last.
    void print_data()
    {
        QTest::addColumn<QString>("queue"); // empty: the default printer
        QTest::addColumn<bool>("rejecting");
        QTest::addColumn<QString>("told");
        QTest::newRow("default printer") << "" << false << "";
        QTest::newRow("another printer chosen") << "other" << false << "";
        QTest::newRow("queue rejects jobs")
            << "" << true << "印刷できませんでした。\nプリンターが印刷を受け付けませんでした。";
    }

    void print()
    {
        QFETCH(QString, queue);
        QFETCH(bool, rejecting);
        QFETCH(QString, told);
        if (rejecting)
            QVERIFY(cups.run("cupsreject", { "sansu-pdf" }));
        const QByteArray before = cups.jobs("all");

        RecordingMessageBox messages;
        QueueChooser chooser;
        chooser.queue = queue;
        QWidget parent;
        DocumentViewer viewer(design::window("Sousa"), &parent, &messages, &chooser);
        const QStringList pdfsBefore = cups.pdfs();
        viewer.findChild<QPushButton*>("Command2")->click();
        QCOMPARE(messages.told, told.isEmpty() ? QStringList() : QStringList { told });
        if (rejecting) {
            QCOMPARE(cups.jobs("all"), before);
            return;
        }
        const QString printer = queue.isEmpty() ? "sansu-pdf" : queue;
        QVERIFY2(XSession::waitFor([&] {
            return cups.jobs("not-completed").isEmpty() && cups.pdfs().size() == pdfsBefore.size() + 1;
        }),
            "the job did not come out of the queue");
        QByteArray completed;
        QVERIFY(cups.run("lpstat", { "-W", "completed", "-o", printer }, &completed));
        QCOMPARE(completed.count('\n'), 1);
        QString pdf;
        for (const QString& name : cups.pdfs())
            if (!pdfsBefore.contains(name))
                pdf = cups.pdfDir + "/" + name;
        // 120 lines of the printer's default font do not fit on one page.
        QVERIFY(XSession::waitFor([&] { return QFileInfo(pdf).size() > 0 && pdfpage::pageCount(pdf) >= 2; }));
    }
};

SANSU_TEST(DocumentPrintCupsTest)
#include "tst_documentprintcups.moc"
