/*
 * Builds the document viewers from their design entries and checks their look, the text they load,
 * what they say when loading fails, and how they open and close. Most tests write or remove a
 * document in the temporary current directory, construct a viewer, then inspect its children by
 * object name. The file has to be in place before construction, since text and messages are
 * checked straight afterwards. Files stay behind between tests, so a test that depends on a file's
 * content or absence sets that up itself. Messages are shared too, and init() clears them.
 */
#include "dialogs/documentviewer.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"
#include "texts/language.h"

#include "designbox.h"
#include "recordingmessagebox.h"
#include "testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A relative path lands in the temporary directory. WriteOnly truncates what an earlier test left,
// and the QFile closes on return, so a viewer built next reads the complete bytes.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// The viewers as they are built, in a temporary current directory that holds their files.
class DocumentViewerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString startDir;
    RecordingMessageBox messages;

    // Gives null when the viewer has no child of that type and name; aboutHasItsHeading() uses
    // this to show that a label is absent.
    template <typename T> static T* child(QWidget& viewer, const char* name) { return viewer.findChild<T*>(name); }

private slots:
    void initTestCase()
    {
        startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(startDir); }

    void init() { messages.told.clear(); }

    // One row per viewer. The file name is listed separately because it need not follow the
    // document's name: Jugyo reads JgyoKX24.txt.
    void designs_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("background");
        // Rectangles in pixels: the design's twips divided by 15.
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("text");
        QTest::addColumn<QRect>("print");
        QTest::addColumn<QRect>("cancel");
        QTest::addColumn<QString>("file");
        QTest::newRow("About") << QString("About") << "About"
                               << "" << QColor(128, 255, 255) << QRect(5, 22, 632, 431) << QRect(0, 40, 633, 377)
                               << QRect(432, 8, 81, 25) << QRect(536, 8, 81, 25) << "AbtKX24.txt";
        QTest::newRow("MyPROG") << QString("MyPROG") << "MyPROG"
                                << "私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ" << QColor(0, 192, 0) << QRect(2, 24, 634, 440)
                                << QRect(0, 40, 633, 377) << QRect(424, 8, 81, 25) << QRect(528, 8, 89, 25)
                                << "MyPROG.txt";
        QTest::newRow("SaiHaihu") << QString("SaiHaihu") << "SaiHaihu"
                                  << "このソフトのコピーなどについて" << QColor(192, 192, 255)
                                  << QRect(-6, 31, 643, 423) << QRect(0, 40, 633, 369) << QRect(384, 8, 97, 25)
                                  << QRect(528, 8, 97, 25) << "Saihaihu.txt";
        QTest::newRow("Sousa") << QString("Sousa") << "Sousa"
                               << "操作説明" << QColor(255, 224, 192) << QRect(2, 25, 632, 430)
                               << QRect(0, 40, 633, 369) << QRect(392, 8, 97, 25) << QRect(520, 8, 97, 25)
                               << "Sousa.txt";
        QTest::newRow("Jugyo") << QString("Jugyo") << "Jugyo"
                               << "授業での活用例" << QColor(0, 192, 192) << QRect(5, 35, 633, 435)
                               << QRect(0, 40, 633, 377) << QRect(384, 8, 97, 25) << QRect(520, 8, 97, 25)
                               << "JgyoKX24.txt";
    }

    void designs()
    {
        QFETCH(QString, document);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QColor, background);
        QFETCH(QRect, window);
        QFETCH(QRect, text);
        QFETCH(QRect, print);
        QFETCH(QRect, cancel);
        QFETCH(QString, file);
        // Without this file the constructor would report it missing, and the check for no messages
        // below would fail.
        write(file, "line\r\n");
        QWidget parent;
        DocumentViewer viewer(design::window(document.toStdString()), &parent, &messages);
        QCOMPARE(viewer.objectName(), name);
        // Trimmed, so that blanks padding the caption in the title bar don't count.
        QCOMPARE(viewer.windowTitle().trimmed(), caption);
        QVERIFY(viewer.autoFillBackground());
        QCOMPARE(viewer.palette().color(QPalette::Window), background);
        // Only the corner is compared: the window is maximised, so its size comes from the screen
        // and not from the design.
        QCOMPARE(viewer.geometry().topLeft(), window.topLeft());
        QVERIFY(viewer.isMaximized());
        const Qt::WindowFlags flags = viewer.windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        // A title bar with no system menu or buttons leaves the viewer's own cancel button as the
        // way out, as closedOnlyThroughCancel() checks.
        QVERIFY(!(flags
            & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint)));

        auto* text1 = child<QPlainTextEdit>(viewer, "Text1");
        auto* command1 = child<QPushButton>(viewer, "Command1");
        auto* command2 = child<QPushButton>(viewer, "Command2");
        QVERIFY(text1 && command1 && command2);
        QCOMPARE(text1->geometry(), text);
        QCOMPARE(command2->geometry(), print);
        QCOMPARE(command1->geometry(), cancel);
        QCOMPARE(command1->text(), QString("ｷｬﾝｾﾙ"));
        QCOMPARE(command2->text(), QString("印　刷"));
        QVERIFY(!text1->isReadOnly());
        QCOMPARE(text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The CR LF of the file has become a single line feed in the editor.
        QCOMPARE(text1->toPlainText(), QString("line\n"));
        QVERIFY(messages.told.isEmpty());

        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QVERIFY(viewer.isMaximized());
        QCOMPARE(viewer.focusWidget(), text1);
        QStringList order;
        // Walks the focus chain from Text1, noting three names and stepping past widgets that are
        // hidden or take no Tab. After the third step it must be back at Text1, which proves there
        // are no further stops.
        QWidget* w = text1;
        for (int k = 0; k < 3; ++k) {
            order << w->objectName();
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&viewer));
        }
        QCOMPARE(order, (QStringList { "Text1", "Command1", "Command2" }));
        QCOMPARE(w, text1);
        // Tab has to move the focus rather than be typed into the editor, so the text is compared
        // again afterwards.
        QTest::keyClick(text1, Qt::Key_Tab);
        QCOMPARE(viewer.focusWidget(), command1);
        QCOMPARE(text1->toPlainText(), QString("line\n"));
    }

    // Each language's documents, as the build ships them, open in their viewers in full, with
    // no Japanese left in them.
    void translatedDocumentsOpen_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("window");
        // Pairs the offered languages other than Japanese with the windows that have a document;
        // an empty file name marks a window without one.
        for (const std::string_view tag : language::offered())
            if (tag != language::japanese)
                for (const design::Window& w : design::windows())
                    if (*w.fileName)
                        QTest::addRow("%s %s", tag.data(), w.name)
                            << QString::fromUtf8(tag.data(), tag.size()) << w.name;
    }

    void translatedDocumentsOpen()
    {
        QFETCH(QString, tag);
        QFETCH(QString, window);
        // The language must be chosen before the design is looked up, because the file name
        // depends on it: it has to end in the tag and ".txt".
        QVERIFY(language::choose(tag.toStdString()));
        // Runs on early returns too, so a failing row can't leave a foreign language to the tests
        // after it, which expect Japanese texts.
        const auto japanese = qScopeGuard([] { language::choose(language::japanese); });
        const QString file = QString::fromUtf8(design::window(window.toStdString()).fileName);
        QVERIFY2(file.endsWith("." + tag + ".txt"), qPrintable(file));
        // QFile::copy() refuses to overwrite, so a file left from before would make it fail.
        QFile::remove(file);
        QVERIFY(QFile::copy(SANSU_BINARY_DIR "/src/" + file, file));
        // The viewer reads the copy from the build directory, while the expected text comes from
        // the source tree, so a document the build altered or cut short shows up here.
        QFile source(SANSU_SOURCE_DIR "/src/resources/documents/" + file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString expected = QString::fromUtf8(source.readAll());
        QWidget parent;
        DocumentViewer viewer(design::window(window.toStdString()), &parent, &messages);
        QVERIFY2(messages.told.isEmpty(), qPrintable(messages.told.join('\n')));
        const QString shown = child<QPlainTextEdit>(viewer, "Text1")->toPlainText();
        // The viewer ends its text with a line break even where the file has none: "a" is shown as
        // "a\n", and "a\n" stays as it is.
        QCOMPARE(shown, expected.endsWith('\n') ? expected : expected + '\n');
        // Hiragana, katakana and the halfwidth katakana forms. Kanji are not searched for, since
        // Chinese text shares them.
        const QRegularExpression kana(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{FF61}-\\x{FF9F}]"));
        const QRegularExpressionMatch found = kana.match(shown);
        // Quotes 40 characters around the find. The maximum keeps the start from going negative: a
        // match at position 5 would otherwise begin at -15.
        QVERIFY2(!found.hasMatch(),
            qPrintable("kana: " + shown.mid(std::max<qsizetype>(0, found.capturedStart() - 20), 40)));
        // U+FFFD is what UTF-8 decoding puts in place of bytes it can't read.
        QVERIFY(!shown.contains(QChar(0xFFFD)));
    }

    void aboutHasItsHeading()
    {
        QWidget parent;
        DocumentViewer viewer(design::window("About"), &parent, &messages);
        auto* label = child<QLabel>(viewer, "Label1");
        QVERIFY(label);
        QCOMPARE(label->text(), QString("このプログラムについて"));
        QCOMPARE(designBox(label), QRect(8, 8, 209, 17));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(192, 255, 255));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 192, 192));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->font().pointSizeF(), 13.5);
        QVERIFY(label->font().bold());
        DocumentViewer other(design::window("Sousa"), &parent, &messages);
        // The heading belongs to the About viewer; a viewer built from another design must not get
        // one.
        QVERIFY(!child<QLabel>(other, "Label1"));
    }

    void notLoaded_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // One size that has to be refused; the rows don't pin down the exact limit.
        const QByteArray large(31001, 'a');
        // After a failed load the editor shows what its design gave it: "Text1" for MyPROG,
        // nothing for Sousa and Jugyo. Both kinds of failure are tried on both kinds of design.
        QTest::newRow("too large, MyPROG keeps Text1")
            << QString("MyPROG") << large << "ファイルが大きすぎます。終了します。"
            << "Text1";
        QTest::newRow("too large, Sousa stays empty")
            << QString("Sousa") << large << "ファイルが大きすぎます。終了します。"
            << "";
        QTest::newRow("missing, MyPROG keeps Text1")
            << QString("MyPROG") << QByteArray() << "ファイル「MyPROG.txt」が見つかりません。"
            << "Text1";
        QTest::newRow("missing, Jugyo stays empty")
            << QString("Jugyo") << QByteArray() << "ファイル「JgyoKX24.txt」が見つかりません。"
            << "";
    }

    void notLoaded()
    {
        QFETCH(QString, document);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, text);
        const QString file = design::window(document.toStdString()).fileName;
        // Earlier tests may have left this file, and the rows for a missing file need it gone.
        QFile::remove(file);
        if (!bytes.isEmpty())
            write(file, bytes);
        QWidget parent;
        DocumentViewer viewer(design::window(document.toStdString()), &parent, &messages);
        // The constructor itself reports the failure, exactly once, and the viewer still exists
        // with its editor.
        QCOMPARE(messages.told, QStringList { message });
        QCOMPARE(child<QPlainTextEdit>(viewer, "Text1")->toPlainText(), text);
    }

    void everyOpeningReadsTheFileAfresh()
    {
        // No line break at the end, and markup that must appear literally, not as bold text.
        write("Sousa.txt", "一行目\r\n<b>二行目</b>");
        QWidget parent;
        for (int k = 0; k < 3; ++k) {
            DocumentViewer viewer(design::window("Sousa"), &parent, &messages);
            auto* text1 = child<QPlainTextEdit>(viewer, "Text1");
            QCOMPARE(text1->toPlainText(), QString("一行目\n<b>二行目</b>\n"));
            // Two lines and the empty block after the closing line break.
            QCOMPARE(text1->document()->blockCount(), 3);
            // Typed text must not reach the file or the next viewer: the following round expects
            // the original text again.
            QTest::keyClicks(text1, "typed");
        }
        write("Sousa.txt", "changed\n");
        DocumentViewer viewer(design::window("Sousa"), &parent, &messages);
        QCOMPARE(child<QPlainTextEdit>(viewer, "Text1")->toPlainText(), QString("changed\n"));
        QVERIFY(messages.told.isEmpty());
    }

    void closedOnlyThroughCancel()
    {
        write("JgyoKX24.txt", "x\n");
        QWidget parent;
        DocumentViewer viewer(design::window("Jugyo"), &parent, &messages);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // close() returns false when the dialog refuses the close event.
        QVERIFY(!viewer.close());
        QTest::keyClick(&viewer, Qt::Key_Escape);
        // Sent to the button as well, because a key the button doesn't use passes on to the
        // dialog, where Escape normally rejects.
        QTest::keyClick(child<QPushButton>(viewer, "Command1"), Qt::Key_Escape);
        QVERIFY(viewer.isVisible());
        QTest::mouseClick(child<QPushButton>(viewer, "Command1"), Qt::LeftButton);
        QVERIFY(!viewer.isVisible());
        QCOMPARE(viewer.result(), int(QDialog::Rejected));
    }

    // Rows are named after the menu captions; the items are found by the object names of their
    // actions.
    void menuItemsOpenTheirViewers_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("file");
        QTest::newRow("私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ") << "IDM_MYprg"
                                        << "MyPROG"
                                        << "MyPROG.txt";
        QTest::newRow("操作説明(&Q）") << "IDM_Sousa"
                                       << "Sousa"
                                       << "Sousa.txt";
        QTest::newRow("授業で(&J)") << "IDM_Jugyo"
                                    << "Jugyo"
                                    << "JgyoKX24.txt";
        QTest::newRow("配布など(&U)") << "IDM_Haihu"
                                      << "SaiHaihu"
                                      << "Saihaihu.txt";
    }

    void menuItemsOpenTheirViewers()
    {
        QFETCH(QString, item);
        QFETCH(QString, viewer);
        QFETCH(QString, file);
        // The viewer's name goes into its document, so the shown text also tells whether the right
        // file was read.
        write(file, QString("%1 の文書\n").arg(viewer).toUtf8());
        FigureSettings settings;
        settings.assignStartValues();
        Form1 window(settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString opened, shown;
        QWidget* openedParent = nullptr;
        // Must be queued before trigger(), which returns only once the modal viewer is closed. The
        // timer fires inside the viewer's own event loop, notes what is open and closes it.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // With nothing modal open the strings stay empty, and the comparisons after trigger()
            // fail.
            if (!modal)
                return;
            opened = modal->objectName();
            openedParent = modal->parentWidget();
            if (auto* text1 = modal->findChild<QPlainTextEdit*>("Text1"))
                shown = text1->toPlainText();
            // Whatever dialog has opened must be closed, or trigger() would never return; a wrong
            // one without Command1 is rejected, so the test fails instead of hanging.
            if (auto* cancel = modal->findChild<QPushButton*>("Command1"))
                cancel->click();
            else if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
        });
        window.findChild<QAction*>(item)->trigger();
        QCOMPARE(opened, viewer);
        QCOMPARE(openedParent, &window);
        QCOMPARE(shown, viewer + " の文書\n");
        // The viewer must be gone once its cancel button was clicked, leaving the main window
        // usable.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aboutOpensOverItsParent()
    {
        write("AbtKX24.txt", "notes\n");
        QWidget parent;
        parent.show();
        QString opened, shown;
        QWidget* openedParent = nullptr;
        // Queued first for the same reason as with the menu items: showAboutViewer() blocks until
        // Command1 is clicked.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            opened = modal->objectName();
            openedParent = modal->parentWidget();
            shown = modal->findChild<QPlainTextEdit*>("Text1")->toPlainText();
            modal->findChild<QPushButton*>("Command1")->click();
        });
        showAboutViewer(&parent);
        QCOMPARE(opened, QString("About"));
        QCOMPARE(openedParent, &parent);
        QCOMPARE(shown, QString("notes\n"));
    }
};

SANSU_TEST(DocumentViewerTest)
#include "tst_documentviewer.moc"
