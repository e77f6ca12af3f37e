/*
 * The print question is shown as a real window and answered with mouse clicks. Each dialog gets a
 * print target and a recording message box, so a test can see both what was printed and what the
 * user was told. PdfFileTarget lets a page through to a file, while FailingTarget reports a
 * failure chosen by the test. The last test opens the question through the main window's menu
 * instead.
 */
#include "dialogs/gpriyn.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"

#include "pdffiletarget.h"
#include "pdfpage.h"
#include "recordingmessagebox.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Needed for the failure columns of failureIsTold.
Q_DECLARE_METATYPE(PrintFailure)

namespace {

// A target that fails where it is told to and counts its use.
class FailingTarget : public PrintTarget {
public:
    // Both start without a failure, so a test sets just the step that is to fail. A held string is
    // a failure even when it is empty.
    PrintFailure atOpen, atClose;
    int opened = 0;

    PrintFailure open(QPrinter& printer) override
    {
        // Counted before the failure is returned, so a refused open counts as a use too.
        ++opened;
        if (atOpen)
            return atOpen;
        // When only close fails, the page is still drawn, into a temporary PDF and not on a
        // printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("page.pdf"));
        return std::nullopt;
    }
    // Returns the chosen failure whether or not the page was handed over.
    PrintFailure close(bool) override { return atClose; }

private:
    QTemporaryDir dir;
};

// Reads the palette, not the painted pixels. A child widget paints this colour only with
// autoFillBackground on, so the tests ask for that as well.
QColor backgroundOf(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

} // namespace

// The print question: its window, its two buttons, and what a failure tells the user.
class GPriYNTest : public QObject {
    Q_OBJECT

private:
    FigureSettings settings;
    QTemporaryDir dir;

    // A failed QVERIFY in here marks the test as failed but returns only from this helper; the
    // caller's next lines still run.
    void clickAndWaitClosed(GPriYN& dialog, const char* button)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
        // mouseClick delivers its events before it returns, so the click alone must have closed
        // the dialog, with no further event loop turn.
        QVERIFY(!dialog.isVisible());
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no row sees settings
    // changed by another.
    void init()
    {
        settings = FigureSettings();
        settings.assignStartValues();
        settings.SetColors();
    }

    void window_()
    {
        PdfFileTarget target(dir.filePath("unused.pdf"));
        RecordingMessageBox messages;
        GPriYN dialog(settings, target, messages, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.objectName(), QString("GPriYN"));
        QCOMPARE(dialog.windowTitle(), QString("元図印刷"));
        QCOMPARE(backgroundOf(&dialog), QColor(255, 192, 128));
        QVERIFY(dialog.autoFillBackground());
        // Includes the frame the window manager adds, which is known only once the window is
        // exposed.
        QCOMPARE(dialog.frameGeometry(), QRect(73, 99, 292, 114));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowTitleHint);
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QPushButton*>("Command1"));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels"); // the design's twips divided by 15
        QTest::addColumn<QColor>("background"); // invalid: the style's own
        QTest::newRow("Label1") << "Label1"
                                << "等分された元図を印刷しますか？" << QRect(24, 16, 241, 17) << QColor(255, 128, 0);
        QTest::newRow("Command1") << "Command1"
                                  << "ＯＫ" << QRect(32, 56, 105, 33) << QColor();
        QTest::newRow("Command2") << "Command2"
                                  << "ｷｬﾝｾﾙ" << QRect(176, 64, 89, 25) << QColor();
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        QFETCH(QColor, background);
        PdfFileTarget target(dir.filePath("unused.pdf"));
        RecordingMessageBox messages;
        GPriYN dialog(settings, target, messages, nullptr);
        // Looked up as a plain QWidget so that one test serves label and buttons alike. They share
        // no text() in a base class, hence the property below.
        auto* control = dialog.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->property("text").toString(), text);
        QCOMPARE(control->geometry(), pixels);
        // An invalid colour in the row means that the background is not checked.
        if (background.isValid()) {
            QVERIFY(control->autoFillBackground());
            QCOMPARE(backgroundOf(control), background);
        }
    }

    void okPrintsOnePage()
    {
        PdfFileTarget target(dir.filePath("ok.pdf"));
        RecordingMessageBox messages;
        GPriYN dialog(settings, target, messages, nullptr);
        clickAndWaitClosed(dialog, "Command1");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(messages.told, QStringList());
        QCOMPARE(pdfpage::pageCount(target.path), 1);
        // A blank page would also count as one page; more than 1000 pixels, or 100 mm, of dark
        // width shows that the circle is there.
        QVERIFY(pdfpage::darkBounds(pdfpage::render(target.path)).width() > 1000);
    }

    void cancelPrintsNothing()
    {
        PdfFileTarget target(dir.filePath("cancel.pdf"));
        RecordingMessageBox messages;
        GPriYN dialog(settings, target, messages, nullptr);
        clickAndWaitClosed(dialog, "Command2");
        // The target was not even opened. The file name belongs to this test alone, so a PDF from
        // another test can't be mistaken for its output.
        QCOMPARE(target.opened, 0);
        QVERIFY(!QFile::exists(target.path));
        QCOMPARE(messages.told, QStringList());
    }

    void failureIsTold_data()
    {
        QTest::addColumn<PrintFailure>("atOpen");
        QTest::addColumn<PrintFailure>("atClose");
        QTest::addColumn<QString>("told");
        const PrintFailure none;
        QTest::newRow("no printer") << PrintFailure("プリンターが設定されていません。") << none
                                    << "印刷できませんでした。\nプリンターが設定されていません。";
        QTest::newRow("job refused") << none << PrintFailure("プリンターが印刷を受け付けませんでした。")
                                     << "印刷できませんでした。\nプリンターが印刷を受け付けませんでした。";
        // A failure without a reason must still be told, as the first line alone with no line
        // break after it.
        QTest::newRow("reason unknown") << none << PrintFailure(QString()) << "印刷できませんでした。";
    }

    void failureIsTold()
    {
        QFETCH(PrintFailure, atOpen);
        QFETCH(PrintFailure, atClose);
        QFETCH(QString, told);
        FailingTarget target;
        target.atOpen = atOpen;
        target.atClose = atClose;
        RecordingMessageBox messages;
        GPriYN dialog(settings, target, messages, nullptr);
        // The dialog has to close after a failure too, not only after a successful print.
        clickAndWaitClosed(dialog, "Command1");
        QCOMPARE(target.opened, 1);
        // Exactly one message, also when open fails and the page is never drawn.
        QCOMPARE(messages.told, QStringList { told });
    }

    // The menu item opens the question modally over the main window and leaves nothing behind.
    void menuOpensTheQuestion()
    {
        Form1 form1(settings);
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QString opened;
        QWidget* owner = nullptr;
        // Queued before the trigger, because trigger() returns only after the modal dialog has
        // closed. The timer fires inside the dialog's own event loop and clicks Cancel there.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Leaves opened empty, which the comparison below reports.
            if (!modal)
                return;
            opened = modal->objectName();
            owner = modal->parentWidget();
            QTest::mouseClick(modal->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        });
        form1.findChild<QAction*>("IDM_GPyn")->trigger();
        QCOMPARE(opened, QString("GPriYN"));
        QCOMPARE(owner, &form1);
        // Objects given to deleteLater() wait for an event loop that this test doesn't return to,
        // so their deletion is forced before the search for leftovers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!form1.findChild<GPriYN*>());
    }
};

SANSU_TEST(GPriYNTest)
#include "tst_gpriyn.moc"
