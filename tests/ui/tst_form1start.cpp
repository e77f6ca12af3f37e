/*
 * Clicks Command1 on a shown window and compares the same points of the board before and after, so
 * that the colours have to move from the circle to the row. Positions are computed from the
 * settings and the sector geometry functions, not written as fixed numbers.
 */
#include "board/board.h"
#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"
#include "mainwindow/form1.h"

#include "testregistry.h"

#include <QPushButton>
#include <QTest>

// "スタート" with the normal move selected rearranges the circle on the window's board.
class Form1StartTest : public QObject {
    Q_OBJECT

private slots:
    void startRunsTheNormalMove()
    {
        FigureSettings settings;
        settings.assignStartValues();
        // The board is read straight after the click, so the whole move must have run by the time
        // mouseClick() returns.
        settings.DelayCount = 0;
        Form1 window(settings);
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(std::int16_t(window.MoveMode()), std::int16_t(0));
        Board* board = window.board();
        // Half a radius right and 0.3 up is about 0.58 of the radius from the centre, well inside
        // the circle.
        const double r = settings.Radius;
        // Sector 0 in the circle before, in the row after; the circle's place black.
        QCOMPARE(board->colourAt(settings.CenterX + 0.5 * r, settings.CenterY - 0.3 * r), Colour(Red));
        QCOMPARE(board->colourAt(UpSectorX(settings, 0), settings.CenterY - 0.85 * r), Colour(Black));

        QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);

        // The first two points have now exchanged their colours: red left the circle and arrived
        // in the row.
        QCOMPARE(board->colourAt(settings.CenterX + 0.5 * r, settings.CenterY - 0.3 * r), Colour(Black));
        QCOMPARE(board->colourAt(UpSectorX(settings, 0), settings.CenterY - 0.85 * r), Colour(Red));
        QCOMPARE(board->colourAt(UpSectorX(settings, 1), settings.CenterY - 0.85 * r), Colour(Red));
        // The lower row is measured from a centre raised by lift(), then 0.85 of the radius down.
        QCOMPARE(
            board->colourAt(DownSectorX(settings, 2), settings.CenterY - lift(settings) + 0.85 * r), Colour(LightBlue));
    }
};

SANSU_TEST(Form1StartTest)
#include "tst_form1start.moc"
