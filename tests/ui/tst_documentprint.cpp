/*
 * Opens a real viewer on text written for the test, presses its print button and reads the
 * resulting PDF back through pdfinfo and pdftotext. A scripted chooser stands in for the print
 * dialog, and a recording message box collects what the user would be told. The tests share both,
 * so init() resets them and removes the old PDF before a test runs. The document is written under
 * a relative name, so initTestCase() must first move the process into the temporary directory.
 */
#include "dialogs/documentviewer.h"
#include "widgets/printchooser.h"

#include "recordingmessagebox.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Chooses what a user would: cancel, or a PDF file (with the page range the dialog presets).
class ScriptedPrintChooser : public PrintChooser {
public:
    bool choose(QPrinter& printer, QWidget*) override
    {
        ++asked;
        if (cancel)
            return false;
        // Null and empty differ here: only a null path leaves the printer untouched, which the "no
        // printer at all" row depends on.
        if (!pdf.isNull()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        }
        // Presets pages 1 to 1, so the long-text test can show that a longer document still prints
        // to its end.
        printer.setFromTo(1, 1);
        return true;
    }
    bool cancel = false;
    QString pdf; // null: the printer as the platform made it
    int asked = 0;
};

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Gives 0 when pdfinfo prints nothing or no count, because captured(1) is then empty; "Pages:   3"
// gives 3.
int pageCount(const QString& pdf)
{
    const QRegularExpression pages("Pages:\\s+(\\d+)");
    return pages.match(run("pdfinfo", { pdf })).captured(1).toInt();
}

// The printed lines of one page, without their margins.
QStringList pageLines(const QString& pdf, int page)
{
    const QString n = QString::number(page);
    QStringList lines;
    // Passing the same number to -f and -l limits the output to one page, and the last "-" sends
    // it to standard output. The form feed that ends a page is whitespace, so trimming drops it.
    for (const QString& line : run("pdftotext", { "-f", n, "-l", n, "-layout", pdf, "-" }).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

} // namespace

// Printing a viewer's text, into a PDF file read back with poppler's tools.
class DocumentPrintTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString startDir;
    RecordingMessageBox messages;
    ScriptedPrintChooser chooser;
    QString pdf;

    // Call it once per test: the count of askings starts at 0 in init() and must be exactly 1
    // here.
    void printFromViewer(const QByteArray& document, const QString& typed = QString())
    {
        QFile file("Sousa.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
        file.close();
        QWidget parent;
        DocumentViewer viewer(design::window("Sousa"), &parent, &messages, &chooser);
        auto* text1 = viewer.findChild<QPlainTextEdit*>("Text1");
        if (!typed.isEmpty()) {
            // Typing at the start makes the first printed line "typed 円の面積", which proves that the
            // edited text is printed and not the file.
            text1->moveCursor(QTextCursor::Start);
            QTest::keyClicks(text1, typed);
        }
        viewer.findChild<QPushButton*>("Command2")->click();
        QCOMPARE(chooser.asked, 1);
    }

private slots:
    void initTestCase()
    {
        // No spooler: nothing of these tests reaches a real printer.
        qputenv("CUPS_SERVER", QDir(dir.path()).filePath("no-cups.sock").toLocal8Bit());
        startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(startDir); }

    void init()
    {
        messages.told.clear();
        chooser = ScriptedPrintChooser();
        pdf = QDir(dir.path()).filePath(QString("%1.pdf").arg(QTest::currentTestFunction()));
        chooser.pdf = pdf;
        QFile::remove(pdf);
    }

    void cancelPrintsNothing()
    {
        chooser.cancel = true;
        printFromViewer("text\r\n");
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(messages.told.isEmpty());
    }

    void typedTextIsWhatPrints()
    {
        printFromViewer("円の面積\r\n二行目\r\n", "typed ");
        QVERIFY(messages.told.isEmpty());
        QCOMPARE(pageCount(pdf), 1);
        QCOMPARE(pageLines(pdf, 1), (QStringList { "typed 円の面積", "二行目" }));
    }

    void longTextContinuesOnFurtherPages()
    {
        QByteArray document;
        for (int i = 1; i <= 200; ++i)
            document += "line " + QByteArray::number(i) + "\r\n";
        printFromViewer(document);
        QVERIFY(messages.told.isEmpty());
        const int pages = pageCount(pdf);
        // The exact number of pages depends on font and paper, so only a second page is required.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        // Every line once, in order, the page range preset notwithstanding.
        QStringList printed, expected;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = pageLines(pdf, page);
            QVERIFY2(!lines.isEmpty(), qPrintable(QString("page %1 is blank").arg(page)));
            printed += lines;
        }
        for (int i = 1; i <= 200; ++i)
            expected << QString("line %1").arg(i);
        QCOMPARE(printed, expected);
    }

    void wideLinesWrap()
    {
        const QString wide = QString("円").repeated(300);
        printFromViewer(wide.toUtf8() + "\nend\n");
        QVERIFY(messages.told.isEmpty());
        const QStringList lines = pageLines(pdf, 1);
        // At least two pieces of the wide line, and then "end". Joining all but the last must give
        // back the 300 characters, with none lost or doubled at a break.
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
        QCOMPARE(lines.last(), QString("end"));
        QString joined;
        for (int i = 0; i + 1 < lines.size(); ++i) {
            QVERIFY(lines.at(i).size() < wide.size());
            joined += lines.at(i);
        }
        QCOMPARE(joined, wide);
    }

    void failuresAreTold_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("no printer at all") << QString() << "印刷できませんでした。\nプリンターが設定されていません。";
        QTest::newRow("output cannot be written") << "/nonexistent/folder/out.pdf"
                                                  << "印刷できませんでした。";
    }

    void failuresAreTold()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        // Replaces the writable path that init() set; the null QString of the first row stays null
        // through QFETCH.
        chooser.pdf = file;
        printFromViewer("text\r\n");
        QCOMPARE(messages.told, QStringList { message });
    }
};

SANSU_TEST(DocumentPrintTest)
#include "tst_documentprint.moc"
