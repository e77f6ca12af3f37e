/*
 * Tests the three information windows (help1, Mokuteki, Kaihatu), first built directly to check
 * design, text wrapping and picture button, then opened through the main window's menu. A modal
 * window blocks the call that opens it, so whileModal() queues the test's work beforehand and lets
 * it run in the window's own event loop. Kaihatu takes a callback for opening the notes, which the
 * button tests replace with a recorder. The last class checks the generated pictures without any
 * window. Where text is measured, the default font is applied first, since the line breaks depend
 * on it.
 */
#include "dialogs/help1.h"
#include "dialogs/kaihatu.h"
#include "dialogs/mokuteki.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"
#include "resources/kaihatupictures.h"
#include "widgets/textbox.h"
#include "widgets/uistyle.h"

#include "designbox.h"
#include "testregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Holds no line breaks: runs of full-width spaces fill each line to 18 characters, so wrapping at
// that width gives the intended layout. Adding or removing one character shifts every line after
// it.
const QString purpose
    = "●　円の面積の公式を等分法によって導　くときに使用する。　　　　　　　　●　教科書では、１６等分ぐらいまでを"
      "　扱っており、それ以上の分割について　は、学習者の想像に任される部分が大　きかったのではないか。本ソフトは３"
      "　～２５０等分が可能である。";

// Any name other than the first two yields Kaihatu, with an empty callback for the notes. Without
// a parent the caller owns the window and has to delete it.
QDialog* makeWindow(const QString& name, QWidget* parent = nullptr)
{
    if (name == "help1")
        return new Help1(parent);
    if (name == "Mokuteki")
        return new Mokuteki(parent);
    return new Kaihatu({}, parent);
}

// Runs what the test does with the modal window a menu item opens, inside that window's own
// event loop; whatever happens, the window is closed afterwards so the menu call returns.
void whileModal(Form1& main, const char* action, const std::function<void(QDialog*)>& work)
{
    // Must be queued before trigger(), which does not return until the modal window has closed;
    // the timer then fires inside that window's event loop. The lambda captures by reference, so
    // it relies on running while this function is still waiting in trigger().
    QTimer::singleShot(0, &main, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // If no dialog opened, the work is not run; callers notice because the string they
        // expected it to fill stays empty.
        if (!dialog)
            return;
        if (QTest::qWaitForWindowExposed(dialog))
            work(dialog);
        // The work may have closed the window already. If it is still the active modal one it is
        // closed here, since otherwise trigger() would never return and the test would hang.
        if (QApplication::activeModalWidget() == dialog)
            dialog->close();
    });
    main.findChild<QAction*>(action)->trigger();
    // Deferred deletions wait for control to return to an outer event loop, which does not happen
    // within a test function. Sending them now destroys the closed window, so a later findChild()
    // cannot meet it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The three information windows as designed: captions, colours, places, texts and fonts.
class InfoWindowsLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::applyDefaultFont(); }

    void windows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("pixels"); // the design's twips divided by 15
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<QString>("focus");
        QTest::newRow("help1") << "help1"
                               << "注意" << QRect(26, 103, 428, 110) << QColor(128, 128, 255) << true << "Command1";
        QTest::newRow("Mokuteki") << "Mokuteki"
                                  << "このプログラムの目的" << QRect(49, 107, 351, 192) << QColor(192, 255, 192)
                                  << false << "Text1";
        QTest::newRow("Kaihatu") << "Kaihatu"
                                 << "プログラムについて" << QRect(27, 41, 414, 196) << QColor(192, 192, 255) << false
                                 << "Command1";
    }

    void windows()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, pixels);
        QFETCH(QColor, background);
        QFETCH(bool, fixedSize);
        QFETCH(QString, focus);
        // Unlike controls(), this test shows the window, because the frame geometry and the focus
        // widget are settled only by showing.
        std::unique_ptr<QDialog> window(makeWindow(name));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), caption);
        // No frame offscreen: the outer rectangle is the window's own.
        QCOMPARE(window->frameGeometry(), pixels);
        QCOMPARE(window->palette().color(QPalette::Window), background);
        // A window of fixed size has equal minimum and maximum sizes; comparing the two serves
        // both kinds of row, with false expected for the resizable windows.
        QCOMPARE(window->minimumSize() == window->maximumSize(), fixedSize);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Guards the next line: focusWidget() is null when nothing in the window has taken the
        // focus.
        QVERIFY(window->focusWidget());
        QCOMPARE(window->focusWidget()->objectName(), focus);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels"); // the design's twips divided by 15
        QTest::addColumn<QColor>("background"); // invalid: the style's own
        QTest::addColumn<QColor>("foreground");
        const QColor none;
        QTest::newRow("help1 Label1")
            << "help1"
            << "Label1"
            << "等分数を多くしたときは、スピードを速くするか、メインメニューで簡易移動を選ぶかして下さい。"
               "今のところアニメーション途中では、中断できませんのでよろしくお願いします。"
            << QRect(16, 16, 337, 73) << QColor(192, 192, 255) << none;
        QTest::newRow("help1 Command1") << "help1"
                                        << "Command1"
                                        << "ｷｬﾝｾﾙ" << QRect(360, 8, 57, 41) << none << none;
        QTest::newRow("Mokuteki Label1") << "Mokuteki"
                                         << "Label1"
                                         << "『円の面積の求め方』" << QRect(8, 8, 161, 17) << QColor(255, 192, 255)
                                         << none;
        QTest::newRow("Mokuteki Text1") << "Mokuteki"
                                        << "Text1" << purpose << QRect(16, 40, 297, 137) << none << none;
        QTest::newRow("Mokuteki Command1") << "Mokuteki"
                                           << "Command1"
                                           << "ｷｬﾝｾﾙ" << QRect(264, 8, 73, 25) << QColor(Qt::white) << none;
        QTest::newRow("Kaihatu Label1") << "Kaihatu"
                                        << "Label1"
                                        << "ソフトウェア名：算数図解 Ver.1.30 　　　　　　　　　　　　　　　　　　 "
                                           "OS　:Windows 3.1 ／ 95 　　　　　　　　　"
                                           "　　　　　　　　　 言語 :C++20 / Qt 6 　　　　　　　　　　　　　　　　　　 "
                                           "開発ﾏｼﾝ：PC/AT 互換機 　　　　　　　"
                                           "　　　　　　　　　　　 作者：算数図解 開発チーム "
                                           "　　　　　　　　　　　　　　　　　　 連絡先：プロジェクトの課題管理"
                                        << QRect(40, 40, 329, 121) << QColor(0, 128, 0) << QColor(128, 255, 128);
        QTest::newRow("Kaihatu Command1") << "Kaihatu"
                                          << "Command1"
                                          << "ｷｬﾝｾﾙ" << QRect(312, 8, 81, 25) << none << none;
        // Both faces of the picture button have the same rectangle: they lie on top of each other
        // and only one is visible at a time. As picture labels they have no text.
        QTest::newRow("Kaihatu UPbutton") << "Kaihatu"
                                          << "UPbutton"
                                          << "" << QRect(328, 120, 32, 32) << none << none;
        QTest::newRow("Kaihatu Downbutton") << "Kaihatu"
                                            << "Downbutton"
                                            << "" << QRect(328, 120, 32, 32) << none << none;
    }

    void controls()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        // Not shown here: texts, palettes and places can be read without it. findChild() also
        // finds hidden widgets, so the row for Downbutton works although the raised face is the
        // one on view.
        std::unique_ptr<QDialog> dialog(makeWindow(window));
        auto* control = dialog->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), dialog.get());
        QCOMPARE(designBox(control), pixels);
        // The casts tell which kind of control the row names, as the three classes share no common
        // text() function.
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), text);
        else if (auto* box = qobject_cast<TextBox*>(control))
            QCOMPARE(box->text(), text);
        // A push button takes its colour from the Button role, other widgets from Window. Of the
        // push buttons only the one in Mokuteki has a colour of its own; rows with an invalid
        // colour pass through both branches unchecked.
        if (qobject_cast<QPushButton*>(control) && background.isValid())
            QCOMPARE(control->palette().color(QPalette::Button), background);
        else if (background.isValid()) {
            QVERIFY(control->autoFillBackground());
            QCOMPARE(control->palette().color(QPalette::Window), background);
        }
        if (foreground.isValid())
            QCOMPARE(control->palette().color(QPalette::WindowText), foreground);
    }

    void labelsWrap_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<QFont>("font");
        // Read when the table is filled, which is after initTestCase(), so this is the applied
        // default font and not the one the application started with.
        QTest::newRow("help1") << "help1" << true << QApplication::font();
        QTest::newRow("Mokuteki") << "Mokuteki" << false << QApplication::font();
        QTest::newRow("Kaihatu") << "Kaihatu" << true << ui::systemFont(13.5, true);
    }

    void labelsWrap()
    {
        QFETCH(QString, window);
        QFETCH(bool, wordWrap);
        QFETCH(QFont, font);
        std::unique_ptr<QDialog> dialog(makeWindow(window));
        auto* label = dialog->findChild<QLabel*>("Label1");
        QCOMPARE(label->wordWrap(), wordWrap);
        // A QLabel centres its text vertically unless told otherwise, so the top alignment has to
        // have been set explicitly.
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(label->font(), font);
    }

    void programInformationOneFieldPerLine()
    {
        // The label's text is one string whose fields are kept apart by runs of full-width spaces
        // only. The test repeats the wrapping to prove that each field starts a line of its own.
        Kaihatu window({});
        auto* label = window.findChild<QLabel*>("Label1");
        // The label's own word wrap, at its width and in its font.
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each line needs its width before the next is created, because the width decides how many
        // characters the line takes. createLine() returns an invalid line when the text is used
        // up, which ends the loop.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(label->contentsRect().width());
        layout.endLayout();
        QStringList lines;
        for (int i = 0; i < layout.lineCount(); ++i)
            lines << label->text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength()).trimmed();
        QCOMPARE(lines,
            (QStringList { "ソフトウェア名：算数図解 Ver.1.30", "OS　:Windows 3.1 ／ 95", "言語 :C++20 / Qt 6",
                "開発ﾏｼﾝ：PC/AT 互換機", "作者：算数図解 開発チーム", "連絡先：プロジェクトの課題管理" }));
        // All six lines fit in the label's height.
        QVERIFY(layout.boundingRect().height() <= label->contentsRect().height());
    }
};

// The purpose text box breaks its text into lines of 18 full-width characters.
class MokutekiTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::applyDefaultFont(); }

    void purposeWrapsIntoSevenLines()
    {
        Mokuteki window;
        auto* box = window.findChild<TextBox*>("Text1");
        // The first six lines hold 18 characters each and the last one 14. The second line keeps
        // its eight trailing spaces, which shows that the box does not trim what it wraps.
        QCOMPARE(box->lines(),
            (QStringList { "●　円の面積の公式を等分法によって導", "　くときに使用する。　　　　　　　　",
                "●　教科書では、１６等分ぐらいまでを", "　扱っており、それ以上の分割について",
                "　は、学習者の想像に任される部分が大", "　きかったのではないか。本ソフトは３",
                "　～２５０等分が可能である。" }));
        // Without line breaks in the text itself.
        QVERIFY(!box->text().contains('\n'));
    }

    void eighteenFullWidthCharactersFit_data()
    {
        // Characters of different kinds, because a font could give a bullet or a space another
        // advance than a kanji, and the layout of the purpose text needs them all equally wide.
        QTest::addColumn<QString>("character");
        QTest::newRow("kanji") << "円";
        QTest::newRow("full-width space") << "　";
        QTest::newRow("bullet") << "●";
        QTest::newRow("full-width digit") << "１";
    }

    void eighteenFullWidthCharactersFit()
    {
        QFETCH(QString, character);
        Mokuteki window;
        auto* box = window.findChild<TextBox*>("Text1");
        // Tests both sides of the limit: 18 characters stay on one line, and the 19th alone moves
        // to the second. A box slightly too narrow fails the first check, one too wide the second.
        box->setText(character.repeated(18));
        QCOMPARE(box->lines().size(), 1);
        box->setText(character.repeated(19));
        QCOMPARE(box->lines(), (QStringList { character.repeated(18), character }));
    }

    void typingEditsTheText()
    {
        Mokuteki window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* box = window.findChild<TextBox*>("Text1");
        // The cursor starts before the first character, so the letters land in front of the
        // bullet. Backspace then takes away the "b" only.
        QTest::keyClicks(box, "ab");
        QTest::keyClick(box, Qt::Key_Backspace);
        // End goes to the end of the displayed line, not of the whole text, which is why the "z"
        // appears in line one.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "z");
        // With "a" in front, 17 full-width characters make 17.5 widths, so 導 no longer fits and
        // moves down. The "z" then fills the line to 18.
        QCOMPARE(box->text().left(2), QString("a●"));
        // "a" and "z" are half-width: with them the first line still holds 17 full-width characters.
        QCOMPARE(box->lines().at(0), QString("a●　円の面積の公式を等分法によってz"));
        QCOMPARE(box->lines().at(1), QString("導　くときに使用する。　　　　　　　"));
    }

    void typedTextIsGoneAtTheNextOpening()
    {
        // Declared before the main window, so that it outlives it.
        FigureSettings settings;
        settings.assignStartValues();
        Form1 main(settings);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QString typed;
        whileModal(main, "IDM_Mokuteki", [&](QDialog* window) {
            auto* box = window->findChild<TextBox*>("Text1");
            QTest::keyClicks(box, "xyz");
            typed = box->text();
        });
        // Proves that the typing reached the box; without this the check after the second opening
        // would pass even if no key had arrived.
        QCOMPARE(typed, "xyz" + purpose);
        QString again;
        whileModal(
            main, "IDM_Mokuteki", [&](QDialog* window) { again = window->findChild<TextBox*>("Text1")->text(); });
        QCOMPARE(again, purpose);
    }
};

// The menu items open their windows modally over the main window; closing one leaves the main window.
class InfoWindowsMenuTest : public QObject {
    Q_OBJECT

private:
    FigureSettings settings;
    std::unique_ptr<Form1> main;

private slots:
    void initTestCase() { ui::applyDefaultFont(); }

    void init()
    {
        settings = FigureSettings();
        settings.assignStartValues();
        main = std::make_unique<Form1>(settings);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void cleanup() { main.reset(); }

    void opensModally_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("byCancel");
        // Each window is closed in two ways: by its own cancel button and by close(), which is
        // what the window menu's entry leads to.
        QTest::newRow("注意, ｷｬﾝｾﾙ") << "IDM_Atention"
                                     << "help1" << true;
        QTest::newRow("注意, window menu") << "IDM_Atention"
                                           << "help1" << false;
        QTest::newRow("目的, ｷｬﾝｾﾙ") << "IDM_Mokuteki"
                                     << "Mokuteki" << true;
        QTest::newRow("目的, window menu") << "IDM_Mokuteki"
                                           << "Mokuteki" << false;
        QTest::newRow("ﾌﾟﾛｸﾞﾗﾑについて, ｷｬﾝｾﾙ") << "IDM_QXKaihatu"
                                                << "Kaihatu" << true;
        QTest::newRow("ﾌﾟﾛｸﾞﾗﾑについて, window menu") << "IDM_QXKaihatu"
                                                      << "Kaihatu" << false;
    }

    void opensModally()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QFETCH(bool, byCancel);
        QString opened;
        bool closedByItself = false;
        // The buffer behind qPrintable() lives until the end of this full expression, which covers
        // the whole call, including the time the window is open. A failed check inside the lambda
        // leaves only the lambda, after which whileModal() still closes the window.
        whileModal(*main, qPrintable(action), [&](QDialog* dialog) {
            opened = dialog->objectName();
            QCOMPARE(dialog->parentWidget(), main.get());
            QVERIFY(dialog->isModal());
            if (byCancel)
                QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            else
                dialog->close();
            // Has to be read here, before whileModal() closes what is left open; afterwards a
            // window that ignored the cancel button would look the same as one that obeyed.
            closedByItself = QApplication::activeModalWidget() == nullptr;
        });
        QCOMPARE(opened, window);
        QVERIFY(closedByItself);
        // Closed and destroyed; the main window stays.
        QVERIFY(!main->findChild<QDialog*>(window));
        QVERIFY(main->isVisible());
    }
};

// The picture button of Kaihatu: pressed face while held, the notes opened on release.
class KaihatuButtonTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Kaihatu> window;
    QList<QWidget*> aboutParents;
    // Which face was showing at the moment the callback ran; checking after the release alone
    // could not tell whether the face changed before or after the notes opened.
    bool raisedWhileAboutOpen = false;

    QLabel* face(const char* name) const { return window->findChild<QLabel*>(name); }
    // Taken from the face's geometry in its parent, so it is a position in the window: (343, 135)
    // for the 32-pixel face at (328, 120).
    QPoint buttonCentre() const { return face("UPbutton")->geometry().center(); }

private slots:
    void initTestCase() { ui::applyDefaultFont(); }

    void init()
    {
        aboutParents.clear();
        raisedWhileAboutOpen = false;
        // Stands in for the notes window, recording each call and its parent. It reaches the faces
        // through the member window, which is assigned only after the constructor is done, so it
        // must not be called during construction.
        window = std::make_unique<Kaihatu>([this](QWidget* parent) {
            aboutParents << parent;
            raisedWhileAboutOpen = face("UPbutton")->isVisible() && !face("Downbutton")->isVisible();
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    void atOpeningTheRaisedFaceShows()
    {
        QVERIFY(face("UPbutton")->isVisible());
        QVERIFY(!face("Downbutton")->isVisible());
        // The faces lie above the label.
        const auto& children = window->children();
        // Siblings are stacked in the order of the child list, later ones on top. The button lies
        // within the label's rectangle and would be covered if it came first.
        QVERIFY(children.indexOf(face("UPbutton")) > children.indexOf(window->findChild<QLabel*>("Label1")));
    }

    void pressShowsThePressedFace_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void pressShowsThePressedFace()
    {
        QFETCH(Qt::MouseButton, button);
        // Sent to the native window instead of the label, so that Qt itself picks the widget under
        // the pointer, as it does for real input. A widget lying over the faces would therefore
        // make the test fail.
        QTest::mousePress(window->windowHandle(), button, {}, buttonCentre());
        QVERIFY(!face("UPbutton")->isVisible());
        QVERIFY(face("Downbutton")->isVisible());
        QVERIFY(aboutParents.isEmpty());
        // Lets go again, so that Qt does not carry a held button over into the next test.
        QTest::mouseRelease(window->windowHandle(), button, {}, buttonCentre());
    }

    void releaseOpensTheNotes_data() { pressShowsThePressedFace_data(); }

    void releaseOpensTheNotes()
    {
        QFETCH(Qt::MouseButton, button);
        QTest::mousePress(window->windowHandle(), button, {}, buttonCentre());
        QTest::mouseRelease(window->windowHandle(), button, {}, buttonCentre());
        // Exactly one entry: the notes open once for each click, with this window as their parent.
        QCOMPARE(aboutParents, (QList<QWidget*> { window.get() }));
        QVERIFY(raisedWhileAboutOpen);
        QVERIFY(face("UPbutton")->isVisible());
        QVERIFY(!face("Downbutton")->isVisible());
        QVERIFY(window->isVisible());
    }

    void releaseElsewhereStillBelongsToThePress()
    {
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, buttonCentre());
        // The widget that took the press keeps receiving the mouse until the release, so the click
        // counts although the pointer is now far outside the button.
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(aboutParents.size(), 1);
        QVERIFY(face("UPbutton")->isVisible());
    }

    void pressesBesideTheButtonDoNothing_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::newRow("on the label") << QPoint(60, 60);
        QTest::newRow("on the background") << QPoint(5, 150);
        // The button's first column is 328, so this is the nearest pixel outside it, at a height
        // within its rows.
        QTest::newRow("just left of the button") << QPoint(327, 130);
    }

    void pressesBesideTheButtonDoNothing()
    {
        QFETCH(QPoint, where);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, where);
        // Checked while the mouse button is still held, when a wrongly accepted press would show
        // the pressed face.
        QVERIFY(face("UPbutton")->isVisible());
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, where);
        QVERIFY(aboutParents.isEmpty());
    }

    void cancelClosesOnlyKaihatu()
    {
        QWidget owner;
        owner.show();
        // Created with new because WA_DeleteOnClose makes the dialog delete itself; on the stack
        // it would be destroyed twice.
        auto* dialog = new Kaihatu({}, &owner);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // A QPointer becomes null when its object is destroyed, so it can be asked afterwards,
        // unlike the plain pointer.
        QPointer<Kaihatu> guard(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QVERIFY(owner.isVisible());
    }

    void showsItsPictures()
    {
        // Converted to a format with full colours, so that single pixels can be compared. The
        // sample points below avoid the label (columns 40 to 368, rows 40 to 160) and the cancel
        // button (from column 312, rows 8 to 32).
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage paper = pictures::crumpledPaper();
        const QImage raised = pictures::raisedButtonFace();
        // The paper from the client's top-left corner, unscaled, where no control covers it.
        for (const QPoint p : { QPoint(0, 0), QPoint(20, 20), QPoint(200, 170), QPoint(405, 170), QPoint(300, 10) })
            QCOMPARE(QColor(shot.pixel(p)), QColor(paper.pixel(p)));
        const QPoint corner = face("UPbutton")->geometry().topLeft();
        for (const QPoint p : { QPoint(0, 0), QPoint(1, 1), QPoint(16, 16), QPoint(30, 30) })
            QCOMPARE(QColor(shot.pixel(corner + p)), QColor(raised.pixel(p)));
    }
};

// The pictures are drawn by the program: same every time, sizes and colours as designed.
class KaihatuPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void pictures_data()
    {
        QTest::addColumn<QImage>("first");
        QTest::addColumn<QImage>("second");
        QTest::addColumn<QSize>("size");
        // Each picture is drawn twice, so that pictures() can compare two separate results. The
        // paper is slightly larger than the window's 414 by 196 pixels and thus covers it without
        // scaling.
        QTest::newRow("crumpled paper") << pictures::crumpledPaper() << pictures::crumpledPaper() << QSize(418, 197);
        QTest::newRow("raised face") << pictures::raisedButtonFace() << pictures::raisedButtonFace() << QSize(32, 32);
        QTest::newRow("pressed face") << pictures::pressedButtonFace() << pictures::pressedButtonFace()
                                      << QSize(32, 32);
    }

    void pictures()
    {
        QFETCH(QImage, first);
        QFETCH(QImage, second);
        QFETCH(QSize, size);
        QCOMPARE(first.size(), size);
        QCOMPARE(first.format(), QImage::Format_Indexed8);
        QVERIFY(first.colorCount() <= 256);
        QCOMPARE(first, second);
    }

    void paperIsBlueAndTextured()
    {
        const QImage paper = pictures::crumpledPaper();
        QSet<QRgb> colours;
        for (int y = 0; y < paper.height(); ++y)
            for (int x = 0; x < paper.width(); ++x)
                colours << paper.pixel(x, y);
        QVERIFY(colours.size() <= 256);
        // A texture, not a flat fill: many shades.
        QVERIFY2(colours.size() >= 64, qPrintable(QString::number(colours.size())));
        // The order holds for each shade, not on average: a single grey pixel, with equal parts,
        // would fail.
        for (QRgb c : colours)
            QVERIFY(qBlue(c) > qGreen(c) && qGreen(c) > qRed(c));
    }

    void facesShowTheBevel_data()
    {
        QTest::addColumn<QImage>("face");
        QTest::addColumn<bool>("raised");
        QTest::newRow("raised") << pictures::raisedButtonFace() << true;
        QTest::newRow("pressed") << pictures::pressedButtonFace() << false;
    }

    void facesShowTheBevel()
    {
        QFETCH(QImage, face);
        QFETCH(bool, raised);
        const QColor light(255, 255, 255), shadow(128, 128, 128);
        // Samples the third pixel in from each side: 2 from the left and top, 29 = 31 - 2 from the
        // right and bottom. Pressing swaps light and shadow, so the same four points serve both
        // faces.
        QCOMPARE(QColor(face.pixel(2, 10)), raised ? light : shadow);
        QCOMPARE(QColor(face.pixel(10, 2)), raised ? light : shadow);
        QCOMPARE(QColor(face.pixel(29, 10)), raised ? shadow : light);
        QCOMPARE(QColor(face.pixel(10, 29)), raised ? shadow : light);
    }

    // The emblem at the design's size, pixel for pixel as the page embeds it.
    void faceAtTheDesignSize_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<QColor>("colour");
        const QColor black(0, 0, 0), red(255, 0, 0), lightBlue(128, 128, 255), grey(192, 192, 192);
        QTest::newRow("top of the disc") << QPoint(16, 6) << black;
        QTest::newRow("pulled-out sector") << QPoint(17, 7) << red;
        QTest::newRow("left of the red half") << QPoint(8, 13) << red;
        QTest::newRow("left edge of the red half") << QPoint(7, 13) << black;
        QTest::newRow("the diameter") << QPoint(12, 16) << black;
        QTest::newRow("light-blue half") << QPoint(8, 17) << lightBlue;
        QTest::newRow("radius below the centre") << QPoint(15, 18) << black;
        QTest::newRow("beside the disc") << QPoint(24, 16) << grey;
        QTest::newRow("bottom of the disc") << QPoint(12, 24) << black;
    }

    void faceAtTheDesignSize()
    {
        QFETCH(QPoint, where);
        QFETCH(QColor, colour);
        const QImage face = pictures::raisedButtonFace();
        // At a ratio of 1 image pixels are design pixels, which the positions in the table depend
        // on.
        QCOMPARE(face.devicePixelRatio(), 1.0);
        QCOMPARE(QColor(face.pixel(where)), colour);
    }

    // Enlarged, a face is drawn again at the device pixels: its colour changes at many more
    // columns and rows than the 31 where a 32-pixel bitmap enlarged can change at all, and
    // only its own six colours appear (no smoothing).
    void facesDrawnAtTheDeviceRatio_data()
    {
        QTest::addColumn<bool>("raised");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("size");
        // The size is 32 times the ratio: 32 × 2.25 = 72 and 32 × 3 = 96. Both ratios are exact in
        // binary, so they can be compared for equality.
        QTest::newRow("raised, 2.25") << true << 2.25 << QSize(72, 72);
        QTest::newRow("pressed, 2.25") << false << 2.25 << QSize(72, 72);
        QTest::newRow("raised, 3") << true << 3.0 << QSize(96, 96);
        QTest::newRow("pressed, 3") << false << 3.0 << QSize(96, 96);
    }

    void facesDrawnAtTheDeviceRatio()
    {
        QFETCH(bool, raised);
        QFETCH(double, ratio);
        QFETCH(QSize, size);
        const QImage face = raised ? pictures::raisedButtonFace(ratio) : pictures::pressedButtonFace(ratio);
        QCOMPARE(face.size(), size);
        QCOMPARE(face.devicePixelRatio(), ratio);
        QCOMPARE(face.format(), QImage::Format_Indexed8);
        const QSet<QRgb> own = { qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(192, 192, 192),
            qRgb(255, 0, 0), qRgb(128, 128, 255) };
        // Holds each column whose colour differs from its right-hand neighbour in at least one
        // row, and each row likewise with the one below. Being sets, they count a position once
        // however often it changes.
        QSet<int> columns, rows;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                QVERIFY2(own.contains(face.pixel(x, y)), qPrintable(QString("%1,%2").arg(x).arg(y)));
                // The last column has no neighbour to the right, and reading one would leave the
                // image; the test for rows stops one short in the same way.
                if (x + 1 < face.width() && face.pixel(x, y) != face.pixel(x + 1, y))
                    columns << x;
                if (y + 1 < face.height() && face.pixel(x, y) != face.pixel(x, y + 1))
                    rows << y;
            }
        QVERIFY2(columns.size() > 40, qPrintable(QString("%1 columns").arg(columns.size())));
        QVERIFY2(rows.size() > 40, qPrintable(QString("%1 rows").arg(rows.size())));
        // The raised face's bevel is still light at the upper left and grey at the lower right.
        const int middle = size.width() / 2;
        // One and a half design pixels from the edge, rounded down: 3 at a ratio of 2.25 and 4 at
        // a ratio of 3. The lower sample mirrors it, at row 68 of 72 or 91 of 96.
        QCOMPARE(QColor(face.pixel(middle, int(1.5 * ratio))), raised ? QColor(255, 255, 255) : QColor(128, 128, 128));
        QCOMPARE(QColor(face.pixel(middle, size.height() - 1 - int(1.5 * ratio))),
            raised ? QColor(128, 128, 128) : QColor(255, 255, 255));
    }

    void facesShowTheSameEmblem()
    {
        // Pressed in, the emblem is the raised one moved one pixel down and to the right.
        const QImage raised = pictures::raisedButtonFace(), pressed = pictures::pressedButtonFace();
        int red = 0;
        // Columns and rows 4 to 26 of the raised face meet 5 to 27 of the pressed one. This leaves
        // out the bevels, which differ between the two.
        for (int y = 4; y < 27; ++y)
            for (int x = 4; x < 27; ++x) {
                QCOMPARE(QColor(pressed.pixel(x + 1, y + 1)), QColor(raised.pixel(x, y)));
                red += QColor(raised.pixel(x, y)) == QColor(255, 0, 0);
            }
        // Makes sure the compared area holds the emblem; two blank faces would match pixel for
        // pixel as well.
        QVERIFY(red > 20);
    }
};

// Each class is registered on its own, and the moc include has to follow all five, since it needs
// their full definitions.
SANSU_TEST(InfoWindowsLayoutTest)
SANSU_TEST(MokutekiTextTest)
SANSU_TEST(InfoWindowsMenuTest)
SANSU_TEST(KaihatuButtonTest)
SANSU_TEST(KaihatuPicturesTest)
#include "tst_infowindows.moc"
