/*
 * Starts the program once, keeps a picture of its fresh board, and has the tests open the exit
 * question from the main window with Ctrl+E. The key press returns after the question has closed,
 * so a test first queues its steps with whenModal, and these must end by closing the dialog. The
 * tests check the question's design, the ways back to a redrawn board, and the farewell that
 * follows OK. They share one main window and its settings, so changed settings are put back and
 * init makes the window active again.
 */
#include "app/startup.h"
#include "board/board.h"
#include "mainwindow/form1.h"

#include "designbox.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace {
const QColor lightYellow(255, 255, 224);

// Runs an action once the named window is the active modal window; modal windows run their
// own event loop, so the test's steps have to be queued before the window opens.
void whenModal(const QString& name, std::function<void(QDialog*)> action)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    // The lambda outlives this function, so it holds copies of the name and the action. What the
    // action itself captures by reference must live until the dialog has closed.
    QObject::connect(poll, &QTimer::timeout, [poll, name, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Comparing the name lets several actions wait at once: one meant for "Bye" stays idle
        // while "Syuryo" is the active modal window.
        if (!dialog || dialog->objectName() != name || !dialog->isVisible())
            return;
        // Stopped before the action runs, because the action may open another modal window whose
        // event loop would fire this timer again. The deletion is deferred since the timer is
        // still delivering its own signal.
        poll->stop();
        poll->deleteLater();
        action(dialog);
    });
    poll->start();
}

} // namespace

// The exit question and the farewell, opened from the running main window.
class ExitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartUp> startUp;
    // The board as first drawn, taken before a test touches it; backToTheBoard compares against
    // it.
    QImage freshBoard;

    Form1* form1() const { return startUp->mainWindow(); }

    void pressCtrlE() { QTest::keyClick(form1(), Qt::Key_E, Qt::ControlModifier); }

private slots:
    void initTestCase()
    {
        startUp = std::make_unique<StartUp>();
        // The main window does not have to exist as soon as StartUp is built, so the null check
        // comes first and the wait allows up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(form1() && form1()->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowActive(form1()));
        freshBoard = form1()->board()->picture();
    }

    void cleanupTestCase() { startUp.reset(); }

    // Ctrl+E is a shortcut of the active main window; the offscreen platform has no window
    // manager to give it back the activation when a modal window has gone.
    void init()
    {
        form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1()));
    }

    void question()
    {
        // Set inside the queued step; without it the test would pass even if Ctrl+E opened nothing
        // and no comparison ran.
        bool checked = false;
        whenModal("Syuryo", [&](QDialog* w) {
            checked = true;
            QCOMPARE(w->parentWidget(), form1());
            QCOMPARE(w->windowModality(), Qt::ApplicationModal);
            QCOMPARE(w->windowTitle(), QString("終了"));
            const Qt::WindowFlags flags = w->windowFlags();
            QVERIFY(flags & Qt::WindowTitleHint);
            QVERIFY(flags & Qt::WindowSystemMenuHint);
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // Different limits mean that the window can be resized.
            QVERIFY(w->minimumSize() != w->maximumSize());
            QCOMPARE(w->frameGeometry(), QRect(116, 90, 239, 86));
            QCOMPARE(w->palette().color(QPalette::Window), lightYellow);
            QCOMPARE(w->font().pointSizeF(), 13.5);
            // Other tests build on this starting point: Return presses Command1, and a single Tab
            // leads to Command2.
            QCOMPARE(QApplication::focusWidget(), w->findChild<QPushButton*>("Command1"));
            // With no default button, Enter acts on the button that has the focus, so Enter on
            // ｷｬﾝｾﾙ cannot be taken for OK.
            for (auto* button : w->findChildren<QPushButton*>())
                QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->text()));
            w->close();
        });
        pressCtrlE();
        QVERIFY(checked);
    }

    void questionControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels"); // the design's twips divided by 15
        QTest::newRow("Label1") << "Label1"
                                << "終了します。" << QRect(16, 8, 105, 17);
        QTest::newRow("Command1") << "Command1"
                                  << "Ｏ　Ｋ" << QRect(24, 40, 97, 25);
        QTest::newRow("Command2") << "Command2"
                                  << "ｷｬﾝｾﾙ" << QRect(152, 40, 57, 25);
    }

    void questionControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        bool checked = false;
        whenModal("Syuryo", [&](QDialog* w) {
            checked = true;
            auto* control = w->findChild<QWidget*>(name);
            QVERIFY(control);
            QCOMPARE(designBox(control), pixels);
            QCOMPARE(control->font().pointSizeF(), 13.5);
            // The label and the buttons keep their text in different classes, hence the casts. The
            // label must also share the window's colour and stay out of the focus order.
            if (auto* label = qobject_cast<QLabel*>(control)) {
                QCOMPARE(label->text(), text);
                QCOMPARE(label->palette().color(QPalette::Window), lightYellow);
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            } else {
                QCOMPARE(qobject_cast<QPushButton*>(control)->text(), text);
            }
            w->close();
        });
        pressCtrlE();
        QVERIFY(checked);
    }

    // Every way back to the main window leaves only the freshly drawn circle on the board.
    void backToTheBoard_data()
    {
        // "before" picks what is put on the board and "way" how the question is left. A value not
        // named in the branches below falls to the last one: "drawing" for the first, "escape" for
        // the second.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("way");
        QTest::newRow("ｷｬﾝｾﾙ clicked") << "drawing"
                                       << "click Command2";
        QTest::newRow("Enter on ｷｬﾝｾﾙ, no default button") << "drawing"
                                                           << "tab enter";
        QTest::newRow("Space on ｷｬﾝｾﾙ") << "drawing"
                                        << "tab space";
        QTest::newRow("closed by its system menu") << "drawing"
                                                   << "close";
        QTest::newRow("Esc does nothing, then ｷｬﾝｾﾙ") << "drawing"
                                                      << "escape";
        QTest::newRow("after a finished move, ｷｬﾝｾﾙ") << "move"
                                                      << "click Command2";
        QTest::newRow("after writing with the mouse, ｷｬﾝｾﾙ") << "writing"
                                                             << "click Command2";
    }

    void backToTheBoard()
    {
        QFETCH(QString, before);
        QFETCH(QString, way);
        Board* board = form1()->board();
        if (before == "move") {
            // The sectors laid out side by side, at full speed.
            FigureSettings& settings = startUp->settings();
            // exchange stores 0 and hands back the old count, which is restored after the click
            // because later rows use the same settings object.
            const auto delay = std::exchange(settings.DelayCount, std::int16_t(0));
            QTest::mouseClick(form1()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            settings.DelayCount = delay;
        } else if (before == "writing") {
            // White dots along a drag with the left button, over the circle and beyond it.
            for (int x = 60; x < 400; x += 4) {
                const QPointF at(x, 230);
                QMouseEvent move(
                    QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(board, &move);
            }
        } else {
            // Something on the board that is not the divided circle, over it and beside it.
            board->setFillStyle(FillStyle::Solid);
            board->setFillColour(White);
            board->circle(1800, 3500, 600, White);
            board->circle(6000, 2500, 400, White);
        }
        // Makes sure the board really changed; otherwise the last comparison could succeed without
        // anything having been redrawn.
        QVERIFY(board->picture() != freshBoard);

        // Starts as true, so the ways that do not press Escape pass the check below.
        bool survivedEscape = true;
        whenModal("Syuryo", [&](QDialog* w) {
            auto* cancel = w->findChild<QPushButton*>("Command2");
            if (way == "click Command2") {
                QTest::mouseClick(cancel, Qt::LeftButton);
            } else if (way == "tab enter" || way == "tab space") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), cancel);
                QTest::keyClick(cancel, way == "tab enter" ? Qt::Key_Return : Qt::Key_Space);
            } else if (way == "close") {
                w->close();
            } else {
                // The guard turns null if Escape gets the dialog deleted, and processing events
                // gives a delayed closing time to happen. The click on ｷｬﾝｾﾙ then ends the
                // question, which must still be open.
                QPointer<QDialog> guard = w;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QCoreApplication::processEvents();
                survivedEscape = guard && guard->isVisible();
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
        pressCtrlE();
        QVERIFY(survivedEscape);
        // The dialog object may be deleted a little after it closes, so its absence is waited for.
        QTRY_VERIFY(!form1()->findChild<QDialog*>("Syuryo"));
        QVERIFY(form1()->isVisible());
        QCOMPARE(board->picture(), freshBoard);
    }

    void okShowsTheFarewellOverTheQuestion()
    {
        bool checked = false;
        QPointer<QDialog> question;
        // Queued first although the farewell opens second. Ctrl+E opens the question, whose step
        // presses Return; the farewell opens inside that key press, and this step runs in its
        // event loop. After done(0) the key press returns and the question's step goes on.
        whenModal("Bye", [&](QDialog* bye) {
            checked = true;
            QCOMPARE(bye->parentWidget(), question.data());
            QVERIFY(bye->isModal());
            QVERIFY(bye->windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(bye->geometry(), QRect(154, 215, 273, 66));
            // The farewell has the application's ordinary window colour, not the light yellow of
            // the question.
            QCOMPARE(bye->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
            auto* label = bye->findChild<QLabel*>("Label1");
            QVERIFY(label);
            QCOMPARE(label->text(), QString("バイバイ!!　またね。"));
            QCOMPARE(designBox(label), QRect(40, 24, 193, 17));
            QCOMPARE(label->font().pointSizeF(), 13.5);
            auto* timer = bye->findChild<QTimer*>("Timer1");
            QVERIFY(timer);
            QVERIFY(timer->isSingleShot());
            QCOMPARE(timer->interval(), 900);
            QVERIFY(timer->isActive());
            // Neither a key nor a close request ends the farewell; only its timer ends the program,
            // which the end-to-end test proves on the real process. Here it is stopped to go on.
            QTest::keyClick(bye, Qt::Key_Escape);
            bye->close();
            QVERIFY(bye->isVisible());
            // The timer has to stop before the dialog is left, or it could end the test process
            // when its 900 ms are over. done() is used because the farewell refuses close().
            timer->stop();
            bye->done(0);
        });
        whenModal("Syuryo", [&](QDialog* w) {
            // Must be set before the key press, since the farewell's step reads it to check its
            // parent. As a QPointer it turns null if the question is deleted meanwhile, and the
            // closing below is then skipped.
            question = w;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // The farewell has been dismissed by the test; leave the question too.
            if (question)
                question->close();
        });
        pressCtrlE();
        QVERIFY(checked);
        QTRY_VERIFY(!form1()->findChild<QDialog*>("Syuryo"));
    }
};

SANSU_TEST(ExitTest)
#include "tst_exit.moc"
