#include "animation/moves.h"
#include "figure/figuresettings.h"

#include "recordingpacer.h"
#include "recordingsurface.h"
#include "screencolour.h"
#include "testregistry.h"
#include "xsession.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
const QColor red(255, 0, 0), lightBlue(128, 128, 255), black(0, 0, 0);
constexpr double twipsPerPixel = 15;
constexpr int stormSectors = 50;
constexpr int stormSteps = 150;

// How long the program's move of stormSectors takes when every pause is kept: the sum of its
// pauses at the starting speed (1 unit = 1 µs).
qint64 nominalMoveMs()
{
    FigureSettings s;
    s.assignStartValues();
    s.setSectorCount(stormSectors);
    s.SetColors();
    RecordingSurface surface;
    RecordingPacer pacer;
    RunNormalMove(s, surface, pacer);
    return pacer.totalUnits() / 1000;
}
} // namespace

// Hundreds of clicks and keys given to the real program while a move runs: the move finishes,
// the input is handled after it, and the program goes on until Shift+F2 ends it.
class InputStormTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    QProcess program;
    QPoint board; // the board's top-left corner on the screen
    QPoint centre; // of the divided circle, on the screen

    bool xdotool(const QStringList& arguments)
    {
        int status = -1;
        x.run("xdotool", arguments, &status);
        return status == 0;
    }

    // A point of the board, given in twips as the controls are placed.
    QStringList at(double xTwips, double yTwips) const
    {
        const QPoint p = board + QPoint(int(xTwips / twipsPerPixel), int(yTwips / twipsPerPixel));
        return { QString::number(p.x()), QString::number(p.y()) };
    }
    QStringList clickAt(double xTwips, double yTwips) const
    {
        return QStringList { "mousemove" } + at(xTwips, yTwips) + QStringList { "click", "1" };
    }

    QPoint polar(double degrees, double pixels) const
    {
        const double a = degrees * M_PI / 180;
        return centre + QPoint(int(std::lround(pixels * std::cos(a))), -int(std::lround(pixels * std::sin(a))));
    }

    bool screenShows(const QList<QPair<QPoint, QColor>>& pixels, int timeoutMs = 20000)
    {
        return XSession::waitFor(
            [&] {
                const QImage shot = x.screenshot();
                for (const auto& [point, colour] : pixels)
                    if (!nearColour(shot.pixel(point), colour))
                        return false;
                return true;
            },
            timeoutMs);
    }

private slots:
    void initTestCase() { START_X_SESSION(x); }

    void cleanupTestCase()
    {
        XSession::end(program);
        x.stop();
    }

    void stormDuringAMove()
    {
        const QString id = x.startMainWindow(program, SANSU_EXECUTABLE);
        QVERIFY2(!id.isEmpty(), "the maximised main window did not become active");
        const QRect window = x.windowGeometry(id);
        QRect figure;
        QVERIFY2(XSession::waitFor([&] {
            figure = startCircleOnScreen(x.screenshot(), window);
            return figure.width() > 190 && figure.height() > 190;
        }),
            "no divided circle on the screen");
        // The circle's centre is 1800, 3500 twips from the board's corner.
        centre = figure.center();
        board = centre - QPoint(120, 233);

        // Fifty sectors at the starting speed give a move of about 37 s, far longer than the
        // storm takes to give; the sector bar has the focus.
        const qint64 nominalMs = nominalMoveMs();
        QVERIFY(xdotool({ "key", "--delay", "0", "--repeat", QString::number(stormSectors - 3), "Right" }));
        QElapsedTimer move;
        QVERIFY(xdotool(clickAt(240 + 1095 / 2, 120 + 495 / 2))); // スタート
        move.start();
        // The first sector leaves the circle.
        QVERIFY2(screenShows({ { polar(3.6, 80), black } }), "the move did not start");
        const qint64 startedMs = move.elapsed();

        // Keys to whichever control has the focus, clicks on the other buttons and the board,
        // drags that write and rub out, the sector bar clicked.
        QStringList storm;
        const QStringList keys = { "Right", "Left", "Up", "Down", "a", "3", "space", "Return", "Tab", "shift+Tab",
            "Escape", "F1", "F2", "ctrl+z", "Home", "Page_Up", "Page_Down" };
        for (int k = 0; k < stormSteps; ++k) {
            storm << "key"
                  << "--delay"
                  << "0" << keys.at(k % keys.size());
            switch (k % 6) {
            case 0:
                storm << clickAt(4560 + 1575 / 2, 360 + 390 / 2); // 移動ﾓｰﾄﾞ変更
                break;
            case 1:
                storm << clickAt(240 + 1095 / 2, 720 + 495 / 2); // もとの円
                break;
            case 2:
                storm << "mousemove" << at(6000 + 10 * k, 4000) << "mousedown" << (k % 4 == 2 ? "1" : "3")
                      << "mousemove" << at(6300 + 10 * k, 4300) << "mouseup" << (k % 4 == 2 ? "1" : "3");
                break;
            case 3:
                storm << clickAt(2280 + 300, 480 + 135); // the sector bar, left of its thumb
                break;
            default:
                storm << clickAt(4000 + 13 * k, 5500);
            }
        }
        QVERIFY(xdotool(storm));
        const qint64 stormGivenMs = move.elapsed();
        QVERIFY2(program.state() == QProcess::Running, "the program ended in the storm");
        // The last sector, the last to leave the circle, is still in it: the storm came during the move.
        QVERIFY2(nearColour(x.screenshot().pixel(polar(356.4, 60)), lightBlue), "the move was over before the storm");

        // Last, on the sector bar: three sectors, then four; the four quarters show once the
        // move and everything given during it have been handled.
        QVERIFY(xdotool(clickAt(2280 + 1575 / 2, 480 + 135)));
        QVERIFY(xdotool({ "key", "Home", "Right" }));
        // The wait: what is left of the move, once more as much for a machine that falls behind, and
        // half a minute for the storm's input, handled after it.
        const qint64 moveLeftMs = std::max<qint64>(0, startedMs + nominalMs - move.elapsed());
        QVERIFY2(screenShows({ { polar(45, 60), red }, { polar(135, 60), red }, { polar(225, 60), lightBlue },
                                 { polar(315, 60), lightBlue } },
                     int(2 * moveLeftMs + 30000)),
            "the input after the move was not handled");
        qInfo("move of %d sectors, %lld ms nominal: started after %lld ms; the storm of %d keys and as many "
              "clicks or drags given from then to %lld ms; the move and all after it handled by %lld ms",
            stormSectors, nominalMs, startedMs, stormSteps, stormGivenMs, move.elapsed());

        QVERIFY(xdotool({ "key", "shift+F2" }));
        QVERIFY2(program.waitForFinished(20000), "Shift+F2 did not end the program");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

SANSU_TEST(InputStormTest)
#include "tst_inputstorm.moc"
