/*
 * Checks the simple move, in which an upper sector is erased from the circle, waits through a run
 * of pauses and appears in the row, while a lower one is placed and then lifted in frames. One
 * test looks at what still stands at the end, another turns each recorded step into a word and
 * compares the list with one built from the rules, and the last adds up the pauses.
 */
#include "animation/moves.h"
#include "figure/sectorgeometry.h"

#include "movereference.h"
#include "movetimeline.h"
#include "testregistry.h"

#include <QTest>

using namespace movereference;

class SimpleMoveTest : public QObject {
    Q_OBJECT

private slots:
    void sectorsReachTheirPlaces_data() { addRows(); }

    void sectorsReachTheirPlaces()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, upperX);
        QFETCH(QList<int>, lowerX);
        QFETCH(double, liftBy);
        FigureSettings s = settingsFor(n, 0);
        RecordingSurface surface;
        // Needs no call counter here, because standingFigures() reads the surface alone.
        RecordingPacer pacer;
        RunSimpleMove(s, surface, pacer);
        QCOMPARE(surface.calls.front().kind, RecordingSurface::Kind::Clear);
        checkRow(s, standingFigures(surface), upperX, lowerX, liftBy);
    }

    void passesRepairAndPause_data() { addRows(); }

    void passesRepairAndPause()
    {
        QFETCH(int, n);
        FigureSettings s = settingsFor(n, 3);
        RecordingSurface surface;
        RecordingPacer pacer([&] { return surface.calls.size(); });
        RunSimpleMove(s, surface, pacer);
        const int h = upperHalfCount(s.SectorCount());
        const float theta = s.SectorAngle();
        const auto steps = readSteps(surface, pacer);

        auto word = [&](const MoveStep& step) -> QString {
            if (step.kind == MoveStep::Kind::Pause)
                return QString("pause%1").arg(step.units);
            const auto& c = step.figures.front();
            if (step.kind == MoveStep::Kind::Frame) {
                const bool lifted = c.start == placedStart(downDirection(s), theta) && c.fill == s.LowerFill
                    && c.outline == s.LowerLine;
                return lifted ? QString("lift%1").arg(c.y) : "frame?";
            }
            // Both lists format numbers with QString::arg(), so a whole double such as 8300.0
            // prints as 8300 and matches the integer in the expected list.
            if (c.x != s.CenterX || c.y != s.CenterY)
                return QString("place%1,%2").arg(c.x).arg(c.y);
            if (c.start == firstSectorStart)
                return c.fill == Black && c.outline == s.UpperLine ? "closed0" : "closed0?";
            // If no start matches, j ends at n, a number the expected list does not use, so the
            // comparison fails.
            int j = 0;
            while (j < n && sectorStart(j, theta) != c.start)
                ++j;
            if (isErase(c))
                return QString("erase%1").arg(j);
            const bool upper = c.fill == s.UpperFill && c.outline == s.UpperLine;
            const bool lower = c.fill == s.LowerFill && c.outline == s.LowerLine;
            return QString("repair%1%2").arg(j).arg(upper ? "U" : lower ? "L" : "?");
        };
        QStringList actual;
        // The n + 1 drawings of the divided circle are skipped; closed0 follows them for odd and
        // even N alike.
        for (std::size_t k = size_t(n + 1); k < steps.size(); ++k)
            actual << word(steps[k]);

        QStringList expected { "closed0" };
        for (int i = 0; i < h; ++i) {
            expected << QString("erase%1").arg(i);
            if (i < h - 1)
                expected << QString("repair%1U").arg(i + 1);
            // For N=3 the last upper sector names sector 2 twice, as n - 1 and as i + 1, and both
            // repairs are expected.
            expected << QString("repair%1L").arg(n - 1);
            if (i == h - 1)
                expected << QString("repair%1L").arg(i + 1);
            for (int p = 0; p < 40; ++p)
                expected << "pause3";
            expected << QString("place%1,%2").arg(UpSectorX(s, i)).arg(s.CenterY);
        }
        const float liftBy = lift(s);
        for (int i = n - 1; i >= h; --i) {
            const int x = DownSectorX(s, i);
            expected << QString("erase%1").arg(i);
            if (i > h)
                expected << QString("repair%1L").arg(i - 1);
            expected << QString("place%1,%2").arg(x).arg(s.CenterY);
            for (int m = 0; m < 10; ++m)
                expected << QString("lift%1").arg(double(float(s.CenterY) - liftBy / 10.0f * float(m)));
            expected << QString("place%1,%2").arg(x).arg(double(float(s.CenterY) - liftBy));
        }
        QCOMPARE(actual, expected);
        // Forty pauses for an upper sector, and two for each of the ten lift frames of a lower
        // one: N=4 gives 3 * (80 + 40) = 360.
        QCOMPARE(pacer.totalUnits(), 3LL * (40 * h + 20 * (n - h)));
    }

    void noPauseAtSpeedZero()
    {
        FigureSettings s = settingsFor(4, 0);
        RecordingSurface surface;
        RecordingPacer pacer;
        RunSimpleMove(s, surface, pacer);
        QCOMPARE(pacer.totalUnits(), 0LL);
    }
};

SANSU_TEST(SimpleMoveTest)
#include "tst_simplemove.moc"
