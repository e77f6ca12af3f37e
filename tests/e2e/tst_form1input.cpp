#include "screencolour.h"
#include "testregistry.h"
#include "xsession.h"

#include <QProcess>
#include <QTest>

#include <cmath>

namespace {
const QColor red(255, 0, 0), lightBlue(128, 128, 255), white(255, 255, 255), black(0, 0, 0);

} // namespace

// Keyboard and mouse on the running program in a real X server.
class Form1InputTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    QProcess program;
    QString id;
    QRect window;
    QPoint centre; // of the divided circle, on the screen

    QString xdotool(const QStringList& arguments)
    {
        int status = -1;
        const QString out = QString::fromUtf8(x.run("xdotool", arguments, &status));
        if (status != 0)
            qWarning("xdotool %s failed", qPrintable(arguments.join(' ')));
        return out;
    }

    // The screen pixel at a distance from the circle's centre, counter-clockwise from 3 o'clock.
    QPoint polar(double degrees, double pixels) const
    {
        const double a = degrees * M_PI / 180;
        return centre + QPoint(int(std::lround(pixels * std::cos(a))), -int(std::lround(pixels * std::sin(a))));
    }

    // The screen pixel of a board position in twips.
    QPoint onScreen(double xTwips, double yTwips) const
    {
        return centre + QPoint(int(std::lround((xTwips - 1800) / 15)), int(std::lround((yTwips - 3500) / 15)));
    }

    void click(const QPoint& p)
    {
        xdotool({ "mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1" });
    }

    // Clicks "スタート" and waits until the move has taken the first sector out of the circle.
    bool startMove()
    {
        click(onScreen(240 + 1095 / 2, 120 + 495 / 2));
        return screenShows({ { polar(60, 60), black } });
    }

    // Waits until every listed screen pixel shows its colour.
    bool screenShows(const QList<QPair<QPoint, QColor>>& pixels)
    {
        return XSession::waitFor([&] {
            const QImage shot = x.screenshot();
            for (const auto& [point, colour] : pixels)
                if (!nearColour(shot.pixel(point), colour))
                    return false;
            return true;
        });
    }

private slots:
    void initTestCase() { START_X_SESSION(x); }

    void cleanupTestCase() { x.stop(); }

    // Each case starts the program afresh and waits for the circle with the focus on the window.
    void init()
    {
        id = x.startMainWindow(program, SANSU_EXECUTABLE);
        QVERIFY2(!id.isEmpty(), "the maximised main window did not become active");
        window = x.windowGeometry(id);
        QRect figure;
        QVERIFY2(XSession::waitFor([&] {
            figure = startCircleOnScreen(x.screenshot(), window);
            return figure.width() > 190 && figure.height() > 190;
        }),
            "no divided circle on the screen");
        centre = figure.center();
    }

    void cleanup() { XSession::end(program); }

    void arrowKeysChangeTheSectorCount()
    {
        // Three sectors: 120°..240° is red. Four: 180°..270° is the first quarter of the lower half.
        QVERIFY(screenShows({ { polar(225, 60), red }, { polar(300, 60), lightBlue } }));
        xdotool({ "key", "Right" });
        QVERIFY2(screenShows({ { polar(45, 60), red }, { polar(135, 60), red }, { polar(225, 60), lightBlue },
                     { polar(315, 60), lightBlue } }),
            "Right did not give four quarters");
        xdotool({ "key", "Left" });
        QVERIFY2(screenShows({ { polar(60, 60), red }, { polar(180, 60), red }, { polar(225, 60), red },
                     { polar(300, 60), lightBlue } }),
            "Left did not give three sectors again");
    }

    void leftDragLeavesWhiteDots()
    {
        // On the empty board right of the circle and below the controls.
        const QPoint start = centre + QPoint(250, 0);
        const QList<QPoint> stroke = { start + QPoint(20, 0), start + QPoint(40, 5), start + QPoint(60, 10) };
        QVERIFY(screenShows({ { start, black }, { stroke[0], black }, { stroke[2], black } }));
        xdotool({ "mousemove", QString::number(start.x()), QString::number(start.y()), "mousedown", "1" });
        // One move at a time, as a hand gives them: a burst of moves reaches the program as one.
        for (const QPoint& p : stroke) {
            xdotool({ "mousemove", QString::number(p.x()), QString::number(p.y()) });
            QVERIFY2(screenShows({ { p, white } }), "no white dot where the pointer moved");
        }
        xdotool({ "mouseup", "1" });
        // Successive dots are not joined, and pressing the button draws none.
        QVERIFY(screenShows(
            { { start, black }, { start + QPoint(30, 2), black }, { stroke[0], white }, { stroke[2], white } }));
    }

    void originalCircleClickedDuringAMoveComesAfterIt()
    {
        QVERIFY2(startMove(), "the move did not start");
        click(onScreen(240 + 1095 / 2, 720 + 495 / 2));
        // The whole circle again beside the finished row: the two upper sectors pointing up at
        // x 8300 and 5702, the lower one between them lifted into the gap.
        QVERIFY2(
            screenShows({ { polar(60, 60), red }, { polar(180, 60), red }, { polar(300, 60), lightBlue },
                { onScreen(8300, 2700), red }, { onScreen(5702, 2700), red }, { onScreen(7001, 3300), lightBlue } }),
            "no circle beside the finished row");
        QCOMPARE(program.state(), QProcess::Running);
    }

    // Ctrl+M and a click on "スタート" during a move: after it 目的 opens, and the click, handled
    // behind it, reaches nothing; had it started a move, the circle would be drawn again while
    // 目的 is open (Esc, which closes 目的, would wait for that move's end).
    void clickHeldBehindAModalWindowReachesNothing()
    {
        xdotool({ "key", "Tab", "End" });
        QVERIFY2(startMove(), "the move did not start");
        xdotool({ "key", "ctrl+m" });
        click(onScreen(240 + 1095 / 2, 120 + 495 / 2));
        QVERIFY2(nearColour(x.screenshot().pixel(polar(300, 90)), lightBlue), "the move was over before the input");
        QVERIFY2(XSession::waitFor([&] { return !x.findWindows("^このプログラムの目的$").isEmpty(); }, 60000),
            "目的 did not open after the move");
        xdotool({ "key", "Escape" });
        bool drawnBehind = false;
        QVERIFY(XSession::waitFor(
            [&] {
                // A screenshot taken while the window is still open after it.
                const bool circle = nearColour(x.screenshot().pixel(polar(300, 90)), lightBlue);
                const bool open = !x.findWindows("^このプログラムの目的$").isEmpty();
                drawnBehind = drawnBehind || (circle && open);
                return drawnBehind || !open;
            },
            60000));
        QVERIFY2(!drawnBehind, "a second move ran behind 目的");
        QVERIFY2(screenShows({ { polar(60, 60), red }, { polar(300, 90), lightBlue } }), "no circle after 目的");
    }

    void endingDuringAMoveComesAfterIt_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("closed by the window manager") << "wmctrl" << QStringList { "-i", "-c", "WINDOW" };
        QTest::newRow("closed by Alt+F4") << "xdotool" << QStringList { "key", "alt+F4" };
        QTest::newRow("Shift+F2") << "xdotool" << QStringList { "key", "shift+F2" };
    }

    void endingDuringAMoveComesAfterIt()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        // The slowest speed gives the move about six seconds.
        xdotool({ "key", "Tab", "End" });
        QVERIFY2(startMove(), "the move did not start");
        int status = -1;
        x.run(tool, arguments.replaceInStrings("WINDOW", id), &status);
        QCOMPARE(status, 0);
        // The request came while the upper half moved: the lower sector is still in the circle.
        QVERIFY2(program.state() == QProcess::Running && nearColour(x.screenshot().pixel(polar(300, 60)), lightBlue),
            "the move did not go on after the request");
        // The move goes on until the lower sector, the last one, leaves the circle.
        bool lowerSectorLeft = false;
        QVERIFY(XSession::waitFor([&] {
            if (program.state() == QProcess::NotRunning)
                return true;
            lowerSectorLeft = !nearColour(x.screenshot().pixel(polar(300, 60)), lightBlue);
            return lowerSectorLeft;
        }));
        QVERIFY2(lowerSectorLeft, "the program ended before the move was over");
        QVERIFY2(program.waitForFinished(60000), "the program did not end after the move");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void shiftF2EndsAtOnce()
    {
        xdotool({ "key", "shift+F2" });
        QVERIFY2(program.waitForFinished(1000), "Shift+F2 did not end the program within a second");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

SANSU_TEST(Form1InputTest)
#include "tst_form1input.moc"
