/*
 * Drives the main window through real key, mouse and action events and compares the whole board
 * picture with one drawn afresh on a reference board. Before a test runs, the settings go back to
 * their start values and a new window is built on them and shown maximised, so tests share
 * nothing. Window and test work on the same settings object: a handler's effect is read from it,
 * and the expected circle is drawn from it as it stands at that moment. Colours and counts are
 * therefore checked separately, since a wrong setting would spoil both pictures alike.
 */
#include "board/board.h"
#include "figure/figuresettings.h"
#include "figure/sectors.h"
#include "figure/units.h"
#include "mainwindow/form1.h"

#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The main window with its ending watched instead of carried out.
class WatchedForm1 : public Form1 {
public:
    using Form1::Form1;
    // How often the window asked for the program to end. It starts at 0 with the new window of a
    // test, so a test can demand exactly one ending and catch a doubled one.
    int ends = 0;

protected:
    void endProgram() override { ++ends; }
};

// Counts the presses of one key that reach a control.
class KeySpy : public QObject {
public:
    // The key is fixed for the life of the spy. Modifier keys pressed along with it arrive as key
    // presses of their own and are not counted.
    explicit KeySpy(int key)
        : key(key)
    {
    }
    int presses = 0;

protected:
    // The filter sees an event before the control handles it, and returning false passes it on, so
    // counting does not change what the control does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The event type is tested first because the cast is valid only for key events. The
        // comparison gives 0 or 1, which is added to the count.
        presses += event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key;
        return false;
    }

private:
    int key;
};

// What a board of this size shows after the given drawing, starting black.
QImage drawn(QSize size, const std::function<void(Surface&)>& draw)
{
    Board reference;
    // The size has to match the board under test, because pictures of different sizes are unequal
    // whatever they show.
    reference.resize(size);
    draw(reference);
    return reference.picture();
}

// For placing mouse events, which need pixels, at spots known in twips. At 15 twips to a pixel,
// (1800, 3000) becomes pixel (120, 200).
QPoint pixelOf(double xTwips, double yTwips)
{
    return QPoint(units::toPixels(xTwips), units::toPixels(yTwips));
}

// The circle's square (x 300..3300, y 2000..5000 twips) in pixels, with its outline.
const QRect circleSquare(19, 132, 203, 203);

} // namespace

// Every handler of the main window, driven on the real widgets.
class Form1CommandsTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window so that it is destroyed after it: the window goes on using this
    // object as long as it lives.
    FigureSettings settings;
    std::unique_ptr<WatchedForm1> window;

    // Looks the control up by object name and type at any depth. A missing one aborts the whole
    // run, so callers can use the result without a null check.
    template <typename T> T* child(const char* name) const
    {
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    Board* board() const { return window->board(); }
    QImage circleOnly() const
    {
        // Reads the settings at the time of the call, so it has to be called after the action
        // whose drawing it is compared with.
        return drawn(board()->size(), [this](Surface& s) { DrawDividedCircle(s, settings); });
    }
    // Runs the move at full speed to its end; the row stays on the board.
    void finishMove()
    {
        // Setting the bar also sets the delay in the settings to 0, and it stays there for the
        // rest of the test. Callers look at the board straight after the click, so they rely on
        // the move being over when the click returns.
        child<QScrollBar>("HScroll2")->setValue(0);
        QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    }
    void show()
    {
        window->showMaximized();
        // Tests send input and read pictures right away, so the window must be on the screen
        // first. A failure here leaves only this helper, though it is still recorded against the
        // running test.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void init()
    {
        // Runs before each data row too. The settings must be complete before the window is made,
        // because its creation fills the controls from them.
        settings = FigureSettings();
        settings.assignStartValues();
        window = std::make_unique<WatchedForm1>(settings);
        show();
    }

    void cleanup() { window.reset(); }

    // Setting the scroll bars at creation runs their change handling before the window is
    // visible; it must leave what the creation alone gives, and the first activation draws.
    void creation_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("delay");
        QTest::newRow("start values") << 3 << 10000;
        QTest::newRow("count the bar does not hold yet") << 7 << 0;
        QTest::newRow("100 sectors, slowest") << 100 << 30000;
    }

    void creation()
    {
        QFETCH(int, count);
        QFETCH(int, delay);
        // The window made by the set-up has to go before the settings change, so that only the new
        // one works with them.
        window.reset();
        settings.setSectorCount(std::int16_t(count));
        settings.DelayCount = std::int16_t(delay);
        // Copied before the window exists, so any change its creation makes, beyond deriving the
        // colours, shows up as a difference. Count 7 is the telling case: setting one bar must not
        // write the old value of another back over the settings.
        FigureSettings expected = settings;
        expected.SetColors();

        window = std::make_unique<WatchedForm1>(settings);
        QCOMPARE(settings.SectorCount(), expected.SectorCount());
        QCOMPARE(settings.SectorAngle(), expected.SectorAngle());
        QCOMPARE(settings.DelayCount, expected.DelayCount);
        QCOMPARE(settings.UpperLine, expected.UpperLine);
        QCOMPARE(settings.UpperFill, expected.UpperFill);
        QCOMPARE(settings.LowerLine, expected.LowerLine);
        QCOMPARE(settings.LowerFill, expected.LowerFill);
        QCOMPARE(child<QLabel>("Label1")->text(), QString::number(count));
        QCOMPARE(child<QScrollBar>("HScroll1")->value(), count);
        QCOMPARE(child<QScrollBar>("HScroll2")->value(), delay);
        QCOMPARE(child<QLabel>("Label3")->text(), QString("通常移動"));
        QCOMPARE(std::int16_t(window->MoveMode()), std::int16_t(0));

        // Whatever was drawn at creation, the first showing leaves only the circle.
        board()->setFillColour(White);
        // A white mark centred on pixel (400, 400) with a radius of 40 pixels, well away from the
        // circle's square. It survives unless the first showing clears the whole board.
        board()->circle(6000, 6000, 600, White);
        show();
        QCOMPARE(board()->picture(), circleOnly());
    }

    void sectorCount_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("expected");
        QTest::newRow("3→4 by the arrow key, row cleared") << 3 << "Right" << 4;
        QTest::newRow("4→3 by the arrow key") << 4 << "Left" << 3;
        QTest::newRow("99→100 outlines only") << 99 << "Right" << 100;
        QTest::newRow("100→99 chosen colours again") << 100 << "Left" << 99;
        QTest::newRow("click on the right arrow") << 10 << "right arrow" << 11;
        QTest::newRow("click on the track right of the thumb") << 10 << "right track" << 11;
        QTest::newRow("click on the track left of the thumb") << 240 << "left track" << 239;
        QTest::newRow("250 is the right end") << 250 << "Right" << 250;
        QTest::newRow("3 is the left end") << 3 << "Left" << 3;
    }

    void sectorCount()
    {
        QFETCH(int, start);
        QFETCH(QString, input);
        QFETCH(int, expected);
        auto* bar = child<QScrollBar>("HScroll1");
        bar->setValue(start);
        QCOMPARE(settings.SectorCount(), std::int16_t(start));
        // Leaves a row on the board, so that a count change has something to clear and an
        // unchanged count has something to preserve.
        finishMove();
        const QImage before = board()->picture();

        // The left edge of the bar at half its height; the clicks below add only a distance to the
        // right. The track clicks take an arrow button to be about as wide as the bar is high, and
        // land just inside of it.
        const QPoint middle(0, bar->height() / 2);
        if (input == "Right")
            QTest::keyClick(bar, Qt::Key_Right);
        else if (input == "Left")
            QTest::keyClick(bar, Qt::Key_Left);
        else if (input == "right arrow")
            QTest::mouseClick(bar, Qt::LeftButton, {}, middle + QPoint(bar->width() - 3, 0));
        else if (input == "right track")
            QTest::mouseClick(bar, Qt::LeftButton, {}, middle + QPoint(bar->width() - bar->height() - 3, 0));
        else if (input == "left track")
            QTest::mouseClick(bar, Qt::LeftButton, {}, middle + QPoint(bar->height() + 2, 0));

        QCOMPARE(bar->value(), expected);
        QCOMPARE(settings.SectorCount(), std::int16_t(expected));
        QCOMPARE(child<QLabel>("Label1")->text(), QString::number(expected));
        QCOMPARE(settings.SectorAngle(), 2.0f * settings.PiValue / float(expected));
        // At an end of the range, 3 or 250, the key changes nothing, so there must be no redraw
        // either: the finished row is still there.
        if (expected == start) {
            QCOMPARE(board()->picture(), before);
            return;
        }
        // From 100 sectors on, the outlines take the chosen fill colours and the insides turn
        // black. Going from 99 to 100 switches to this, and going from 100 to 99 must bring the
        // chosen line and fill colours back.
        const bool outlinesOnly = expected >= 100;
        QCOMPARE(settings.UpperLine, outlinesOnly ? settings.ChosenUpperFill : settings.ChosenUpperLine);
        QCOMPARE(settings.LowerLine, outlinesOnly ? settings.ChosenLowerFill : settings.ChosenLowerLine);
        QCOMPARE(settings.UpperFill, outlinesOnly ? Black : settings.ChosenUpperFill);
        QCOMPARE(settings.LowerFill, outlinesOnly ? Black : settings.ChosenLowerFill);
        QCOMPARE(board()->picture(), circleOnly());
    }

    void fourQuartersOnTheBoard()
    {
        QTest::keyClick(child<QScrollBar>("HScroll1"), Qt::Key_Right);
        // Sector 1 (120°..240°) of three was red; of four, 180°..270° is the first lower quarter.
        const double r = 900, c = 0.7071;
        // The points lie on the diagonals, 900 × 0.7071 ≈ 636 twips from the centre (1800, 3500)
        // each way, so they are in the middle of their quarters and clear of the dividing lines.
        // Subtracting from y goes up. The third point, at 225°, is the one that tells four sectors
        // from three.
        QCOMPARE(board()->colourAt(1800 + r * c, 3500 - r * c), Colour(Red));
        QCOMPARE(board()->colourAt(1800 - r * c, 3500 - r * c), Colour(Red));
        QCOMPARE(board()->colourAt(1800 - r * c, 3500 + r * c), Colour(LightBlue));
        QCOMPARE(board()->colourAt(1800 + r * c, 3500 + r * c), Colour(LightBlue));
    }

    void thumbDragChangesOnRelease()
    {
        auto* bar = child<QScrollBar>("HScroll1");
        // Rebuilds the state the bar hands to its style, since the bar's own way of filling the
        // option is protected. The style needs the range, position and steps to work out where the
        // thumb is.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        const QRect thumb
            = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        board()->setFillColour(White);
        // This mark is not part of the circle, so a redraw during the drag would wipe it out and
        // be noticed.
        board()->circle(6000, 6000, 600, White);
        const QImage before = board()->picture();

        QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
        QTest::mouseMove(bar, thumb.center() + QPoint(40, 0));
        // Shows that the drag really took hold; otherwise the two checks after it would pass
        // without testing anything.
        QVERIFY(bar->sliderPosition() > 3);
        QCOMPARE(settings.SectorCount(), std::int16_t(3));
        QCOMPARE(board()->picture(), before);

        QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(40, 0));
        // Where 40 pixels lead depends on the bar's width and style, so the position is read back
        // instead of being written as a fixed number.
        const int dropped = bar->sliderPosition();
        QCOMPARE(settings.SectorCount(), std::int16_t(dropped));
        QCOMPARE(child<QLabel>("Label1")->text(), QString::number(dropped));
        QCOMPARE(board()->picture(), circleOnly());
    }

    void speed_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("fastest") << 0;
        QTest::newRow("one step") << 10001;
        QTest::newRow("slowest") << 30000;
    }

    void speed()
    {
        QFETCH(int, value);
        // Starts from an empty board, so that any drawing caused by the speed bar would show
        // against the black.
        board()->clear();
        child<QScrollBar>("HScroll2")->setValue(value);
        QCOMPARE(settings.DelayCount, std::int16_t(value));
        QCOMPARE(settings.SectorCount(), std::int16_t(3));
        QCOMPARE(board()->picture(), drawn(board()->size(), [](Surface&) {}));
    }

    void moveMode_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::newRow("once: simple move") << 1 << 1 << "簡易移動";
        QTest::newRow("twice: normal move again") << 2 << 0 << "通常移動";
        QTest::newRow("three times") << 3 << 1 << "簡易移動";
    }

    void moveMode()
    {
        QFETCH(int, presses);
        QFETCH(int, mode);
        QFETCH(QString, label);
        const QImage before = board()->picture();
        for (int k = 0; k < presses; ++k)
            QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(std::int16_t(window->MoveMode()), std::int16_t(mode));
        QCOMPARE(child<QLabel>("Label3")->text(), label);
        QCOMPARE(board()->picture(), before);
    }

    void originalCircle_data()
    {
        QTest::addColumn<bool>("clearFirst");
        QTest::newRow("beside a finished row") << false;
        QTest::newRow("after clearing the board") << true;
    }

    void originalCircle()
    {
        QFETCH(bool, clearFirst);
        // The row stands where the move left it; the circle's place is empty.
        finishMove();
        if (clearFirst)
            child<QAction>("IDM_GamenClr")->trigger();
        // Taken after the optional clearing, so it holds either the finished row or a black board.
        const QImage before = board()->picture();
        // A new choice that no one has derived yet: "もとの円" derives it first.
        settings.ChosenUpperFill = 0x00FF00;

        QTest::mouseClick(child<QPushButton>("Command3"), Qt::LeftButton);
        QCOMPARE(settings.UpperFill, Colour(0x00FF00));
        const QImage after = board()->picture();
        const QImage circle = circleOnly();
        QCOMPARE(after.copy(circleSquare), circle.copy(circleSquare));
        QImage outside = after;
        QImage outsideBefore = before;
        // Blacks out the circle's square in both copies, leaving only the surroundings to compare.
        // Painting on a copy detaches it, so the picture it was taken from stays whole for the
        // last check.
        for (QImage* image : { &outside, &outsideBefore })
            QPainter(image).fillRect(circleSquare, Qt::black);
        QCOMPARE(outside, outsideBefore);
        // Guards the test itself: without clearing, something must be left outside the square, or
        // the comparison above would prove nothing about the row being kept.
        QCOMPARE(outsideBefore == drawn(board()->size(), [](Surface&) {}), clearFirst);
        QCOMPARE(after == circle, clearFirst);
    }

    void clearingTheBoard()
    {
        child<QAction>("IDM_GamenClr")->trigger();
        QCOMPARE(board()->picture(), drawn(board()->size(), [](Surface&) {}));
        // Switching to another program and back draws nothing.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window.get());
        // The check has to wait for the activation to arrive, or it would look at the board before
        // a redraw could happen.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(board()->picture(), drawn(board()->size(), [](Surface&) {}));
    }

    void writing_data()
    {
        QTest::addColumn<Qt::MouseButtons>("buttons");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("radius");
        QTest::addColumn<Colour>("colour");
        // The first point is 6300, 4500 in twips, right of the circle, which ends at 3300. The
        // second lies 500 twips above the centre, inside the circle, so a black dot is visible
        // there. Radius 0 in the rows below means that no dot is expected.
        const QPoint onBoard(420, 300), inRed = pixelOf(1800, 3000), onButton = pixelOf(800, 400);
        QTest::newRow("left: white dot") << Qt::MouseButtons(Qt::LeftButton) << onBoard << 50 << White;
        QTest::newRow("right: black dot rubs out") << Qt::MouseButtons(Qt::RightButton) << inRed << 60 << Black;
        QTest::newRow("both: nothing") << (Qt::LeftButton | Qt::RightButton) << onBoard << 0 << Black;
        QTest::newRow("middle: nothing") << Qt::MouseButtons(Qt::MiddleButton) << onBoard << 0 << Black;
        QTest::newRow("left with middle: nothing") << (Qt::LeftButton | Qt::MiddleButton) << onBoard << 0 << Black;
        QTest::newRow("no button: nothing") << Qt::MouseButtons() << onBoard << 0 << Black;
        QTest::newRow("left over スタート: nothing") << Qt::MouseButtons(Qt::LeftButton) << onButton << 0 << Black;
    }

    void writing()
    {
        QFETCH(Qt::MouseButtons, buttons);
        QFETCH(QPoint, pixel);
        QFETCH(int, radius);
        QFETCH(Colour, colour);
        // Built by hand to carry any set of held buttons: a move has no button of its own, only
        // those held down. Sent straight to the board, it arrives even where a push button covers
        // the spot, so the position has to be taken into account to draw nothing there.
        QMouseEvent move(QEvent::MouseMove, pixel, board()->mapToGlobal(pixel), Qt::NoButton, buttons, {});
        QApplication::sendEvent(board(), &move);

        const double x = units::toTwips(pixel.x()), y = units::toTwips(pixel.y());
        // The expected dot is drawn after the circle, as the order decides which is on top. It is
        // centred on the twips of the whole pixel, 420 × 15 = 6300 for example.
        QCOMPARE(board()->picture(), drawn(board()->size(), [&](Surface& s) {
            DrawDividedCircle(s, settings);
            if (radius > 0) {
                s.setFillColour(colour);
                s.circle(x, y, radius, colour);
            }
        }));
        if (radius > 0) {
            // Radius 50 twips is 3 pixels and a bit, 60 twips 4 pixels.
            QCOMPARE(board()->colourAt(x + radius - 10, y), colour);
            QVERIFY(board()->colourAt(x + radius + 20, y) != colour);
        }
    }

    void writingIsLostAtTheNextClearing()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(420, 300), board()->mapToGlobal(QPointF(420, 300)), Qt::NoButton,
            Qt::LeftButton, {});
        QApplication::sendEvent(board(), &move);
        QCOMPARE(board()->colourAt(420 * 15, 300 * 15), White);
        QTest::keyClick(child<QScrollBar>("HScroll1"), Qt::Key_Right);
        QCOMPARE(board()->colourAt(420 * 15, 300 * 15), Black);
    }

    // Coming back from a modal window clears and draws in the drawing colours as they stand.
    void returnFromAModalWindow()
    {
        finishMove();
        settings.ChosenUpperFill = 0x00FF00; // not derived: the redraw keeps the drawing colours
        auto* dialog = new QDialog(window.get());
        // Queued before the dialog opens, because opening it blocks: the timer fires in the
        // dialog's own event loop and closes it, which lets the call return.
        QTimer::singleShot(0, dialog, &QDialog::reject);
        window->openModal(dialog);
        QCOMPARE(settings.UpperFill, Colour(Red));
        QCOMPARE(board()->picture(), circleOnly());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("modalOpen");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Shift+F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << true;
        QTest::newRow("Ctrl+Shift+F2") << int(Qt::Key_F2) << (Qt::ControlModifier | Qt::ShiftModifier) << false << true;
        QTest::newRow("Alt+Shift+F2") << int(Qt::Key_F2) << (Qt::AltModifier | Qt::ShiftModifier) << false << true;
        QTest::newRow("F2 alone") << int(Qt::Key_F2) << Qt::KeyboardModifiers() << false << false;
        QTest::newRow("Ctrl+F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false;
        QTest::newRow("Shift+F3") << int(Qt::Key_F3) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << false;
        QTest::newRow("Shift+F2, modal window open")
            << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << false;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, modalOpen);
        QFETCH(bool, ends);
        QWidget* focused = window->focusWidget();
        // The spy must sit on the control that has the focus, and a new window gives it to the
        // sector bar.
        QCOMPARE(focused, child<QWidget>("HScroll1"));
        KeySpy spy(key);
        focused->installEventFilter(&spy);
        std::unique_ptr<QDialog> modal;
        if (modalOpen) {
            modal = std::make_unique<QDialog>(window.get());
            modal->setWindowModality(Qt::ApplicationModal);
            modal->show();
            // Makes sure the dialog really counts as modal, as the last row depends on it.
            QVERIFY(QApplication::activeModalWidget());
        }
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        QCOMPARE(window->ends, ends ? 1 : 0);
        // The ending key must be used up before it gets to the control, while any other
        // combination arrives there exactly once.
        QCOMPARE(spy.presses, ends ? 0 : 1);
    }

    void otherKeysReachTheFocusedControl()
    {
        // Shift alone must not hold a key back: the bar still steps from 3 to 4.
        QTest::keyClick(window->focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(settings.SectorCount(), std::int16_t(4));
        QCOMPARE(window->ends, 0);
    }

    void closingEndsTheProgram()
    {
        // The close must be accepted as well as reported, and it must lead to a single ending.
        QVERIFY(window->close());
        QCOMPARE(window->ends, 1);
    }
};

SANSU_TEST(Form1CommandsTest)
#include "tst_form1commands.moc"
