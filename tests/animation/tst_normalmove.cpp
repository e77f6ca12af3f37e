/*
 * Runs the normal move on a recording surface and pacer and checks the recording against the rules
 * of the move. record() runs the move and has readSteps() fold the calls into drawings, frames and
 * pauses. Reader cuts these steps into one sequence per sector, gives each step a word such as
 * "shift" or "turn", and builds the words a sector should show. One test compares the words,
 * another measures the figures behind them. The move sets the colours in the settings it is given,
 * so colours are compared only after record().
 */
#include "animation/moves.h"
#include "figure/pieshape.h"
#include "figure/sectorgeometry.h"

#include "movereference.h"
#include "movetimeline.h"
#include "testregistry.h"

#include <QTest>

using namespace movereference;

namespace {

// The pacer's callback captures this, so a Recording must stay where it was constructed: a copy
// would still count the calls of the original's surface. That count ties each pause to the
// drawings made before it, which readSteps() needs to find the frames.
struct Recording {
    RecordingSurface surface;
    RecordingPacer pacer { [this] { return surface.calls.size(); } };
    std::vector<MoveStep> steps;
};

// One sector's part of the move, from its erase in the circle to its last drawing.
struct Sequence {
    int sector = -1;
    std::vector<MoveStep> steps;
};

// The halves differ in the order of their phases: Upper shifts, turns and slides, Middle turns
// before it shifts, and Lower is lifted after its slide.
enum class Half { Upper, Middle, Lower };

// Keeps a reference to the settings, which must outlive it, but copies n, h and theta at
// construction, so a later change of the sector count would not reach them.
class Reader {
public:
    explicit Reader(const FigureSettings& s)
        : s(s)
        , n(s.SectorCount())
        , h(upperHalfCount(s.SectorCount()))
        , theta(s.SectorAngle())
    {
    }

    bool atCentre(const RecordingSurface::Call& c) const { return c.x == s.CenterX && c.y == s.CenterY; }

    // The sector i whose sector-rule figure this is, or -1.
    int ruleSector(const RecordingSurface::Call& c) const
    {
        // Start and end are recomputed with sectorStart() and sectorEnd() and compared exactly, so
        // a figure that is merely close to a sector's gives -1.
        for (int i = 0; i < n; ++i)
            if (c.start == sectorStart(i, theta) && c.end == sectorEnd(i, theta))
                return i;
        return -1;
    }

    // Only an odd N has a middle sector. With N=3 and h=2, sector 0 is Upper, 1 Middle and 2
    // Lower; with N=4, sectors 0 and 1 are both Upper, because the first condition already takes h
    // - 1.
    Half half(int i) const { return i < h - (n % 2) ? Half::Upper : (i == h - 1 ? Half::Middle : Half::Lower); }

    // What a step shows, in words a reader can follow against the sequence of the sector.
    // shifted: the shift frames seen so far; a turn may begin with the figure of the last shift.
    QString token(const MoveStep& step, int sector, int shifted) const
    {
        const auto& c = step.figures.front();
        if (step.kind == MoveStep::Kind::Pause)
            return "pause";
        if (step.kind == MoveStep::Kind::Drawing) {
            // A drawing away from the centre is a sector set down in the row. Its exact place is
            // not judged here but in checkRow().
            if (!atCentre(c))
                return "place";
            if (c.start == firstSectorStart)
                return "closed0";
            const int j = ruleSector(c);
            if (isErase(c))
                return QString("erase%1").arg(j);
            // A repair in neither half's colours ends in "?", which expected() never produces, so
            // a wrong colour shows as a mismatch.
            const bool upper = c.fill == s.UpperFill && c.outline == s.UpperLine;
            const bool lower = c.fill == s.LowerFill && c.outline == s.LowerLine;
            return QString("repair%1%2").arg(j).arg(upper ? "U" : lower ? "L" : "?");
        }
        const int cx = s.CenterX, cy = s.CenterY;
        // True for whole steps of 155 twips from the centre, up to ten of them: an offset of 310
        // gives 2 and passes, 400 gives about 2.58 and does not.
        const bool shiftX = (c.x - cx) / 155 == std::floor((c.x - cx) / 155) && c.x <= cx + 1550;
        switch (half(sector)) {
        // The turn is drawn at cy - 1, so its height parts it from shift and slide at cy. The
        // slide starts at cx + 1550, where the eleventh shift stood; the sector's angles and the
        // count keep it from being read as another shift.
        case Half::Upper:
            if (c.y == cy && shiftX && ruleSector(c) == sector && shifted < 11)
                return "shift";
            return c.x == cx + 1550 && c.y == cy - 1 ? "turn" : c.y == cy ? "slide" : "?";
        // Turn and shift are both drawn at cy - 1; the turn stays at cx, and each shift stands to
        // the right of it.
        case Half::Middle:
            if (c.y == cy - 1 && c.x != cx && shiftX)
                return "shift";
            return c.x == cx && c.y == cy - 1 ? "turn" : c.y == cy ? "slide" : "?";
        // Shift and turn share the height cy, and the turn stands where the tenth shift ended, so
        // the count has to end the shift phase when the angles agree too. The slide runs one twip
        // lower, and the lift is known by its fixed target x.
        case Half::Lower:
            if (c.y == cy && shiftX && c.x != cx && ruleSector(c) == sector && shifted < 10)
                return "shift";
            return c.x == cx + 1550 && c.y == cy ? "turn"
                : c.y == cy + 1                  ? "slide"
                : c.x == targetX(sector)         ? "lift"
                                                 : "?";
        }
        return "?";
    }

    int targetX(int i) const { return i < h ? UpSectorX(s, i) : DownSectorX(s, i); }

    QStringList tokens(const Sequence& q) const
    {
        QStringList out;
        int shifted = 0;
        for (const auto& step : q.steps) {
            out << token(step, q.sector, shifted);
            // Counted after the word is chosen, so token() sees only the earlier shifts: the
            // eleventh shift of an upper sector is judged with 10 and passes, a twelfth would be
            // judged with 11 and fail.
            shifted += out.back() == "shift";
        }
        return out;
    }

    std::vector<MoveStep> frames(const Sequence& q, const QString& phase) const
    {
        // The words are made for the whole sequence, since token() depends on the shifts before a
        // step. They run parallel to q.steps, so index k finds the step behind a word.
        const QStringList words = tokens(q);
        std::vector<MoveStep> out;
        for (int k = 0; k < words.size(); ++k)
            if (q.steps[size_t(k)].kind == MoveStep::Kind::Frame && words[k] == phase)
                out.push_back(q.steps[size_t(k)]);
        return out;
    }

    // What the sequence of sector i must show, given how many turn and slide frames it made.
    QStringList expected(int i, int turns, int slides) const
    {
        // Shifts and lifts have fixed numbers of frames; turns and slides may take 10 or 11, so
        // their counts are passed in from the recording.
        QStringList out { QString("erase%1").arg(i) };
        const QString last = QString("repair%1L").arg(n - 1);
        auto repeat = [&](int times, QStringList what) {
            for (int k = 0; k < times; ++k)
                out << what;
        };
        switch (half(i)) {
        case Half::Upper:
            if (i < h - 1)
                out << QString("repair%1U").arg(i + 1);
            repeat(11, { "shift", last });
            // Reached only for even N. For N=4, sector 1 gives erase1, eleven times shift and
            // repair3L, then repair2L, each turn followed by repair3L, the slides and the place.
            if (i == h - 1) {
                out << QString("repair%1L").arg(h);
                repeat(turns, { "turn", last });
            } else {
                repeat(turns, { "turn" });
            }
            repeat(slides, { "slide" });
            out << "place";
            break;
        case Half::Middle:
            // Here the last sector is repaired after each turn and each shift. For N=3 it is also
            // sector h, so repair2L comes once more before the slide.
            repeat(turns, { "turn", last });
            repeat(10, { "shift", last });
            out << QString("repair%1L").arg(h);
            repeat(slides, { "slide" });
            out << "place";
            break;
        case Half::Lower:
            // The lower half leaves from n - 1 down to h, so sector h has no lower neighbour left
            // to repair.
            if (i > h)
                out << QString("repair%1L").arg(i - 1);
            repeat(10, { "shift" });
            repeat(turns, { "turn" });
            repeat(slides, { "slide" });
            out << "place";
            // The frames show zero to nine tenths of the lift; the second place is the sector at
            // its full height.
            repeat(10, { "lift" });
            out << "place";
            break;
        }
        return out;
    }

    // The steps after the divided circle, cut where a sector is erased from the circle.
    std::vector<Sequence> sequences(const std::vector<MoveStep>& steps, std::vector<MoveStep>* before) const
    {
        std::vector<Sequence> out;
        // The divided circle takes the first n + 1 steps: one figure ahead of the sectors, then
        // the n sectors.
        for (std::size_t k = size_t(n + 1); k < steps.size(); ++k) {
            const auto& step = steps[k];
            const auto& c = step.figures.front();
            // Black copies that belong to a frame do not cut here, because readSteps() has already
            // folded them into a Frame step.
            if (step.kind == MoveStep::Kind::Drawing && atCentre(c) && isErase(c) && ruleSector(c) >= 0)
                out.push_back({ ruleSector(c), {} });
            // Only appended to, so the caller passes in an empty vector.
            if (out.empty())
                before->push_back(step);
            else
                out.back().steps.push_back(step);
        }
        return out;
    }

    const FigureSettings& s;
    const int n;
    const int h;
    const float theta;
};

// The settings are not const because the move changes them: tests that compare colours must read
// them after this call.
void record(Recording& r, FigureSettings& s)
{
    RunNormalMove(s, r.surface, r.pacer);
    r.steps = readSteps(r.surface, r.pacer);
}

// Solves start = theta / 2 - direction for the direction: a start of 0.001 gives theta / 2 -
// 0.001, the direction in which sector 0 begins its turn.
float directionOf(const RecordingSurface::Call& c, float theta)
{
    return -c.start + theta / 2.0f;
}

} // namespace

// Each test makes its own settings and recording, so no state passes from one to another.
class NormalMoveTest : public QObject {
    Q_OBJECT

private slots:
    void startsFromAFreshCircle()
    {
        FigureSettings s = settingsFor(120, 0);
        Recording r;
        record(r, s);
        // SetColors ran first: from 100 on the fills are black and the outlines the chosen fills.
        QCOMPARE(s.UpperFill, Black);
        QCOMPARE(s.UpperLine, upperFill);
        QCOMPARE(r.surface.calls.front().kind, RecordingSurface::Kind::Clear);
        const auto pies = r.surface.pies();
        // 121 pies for 120 sectors, the same n + 1 that Reader::sequences() skips.
        for (int k = 0; k <= 120; ++k)
            QVERIFY(pies[size_t(k)].x == s.CenterX && pies[size_t(k)].y == s.CenterY);
        QCOMPARE(pies[1].start, sectorStart(0, s.SectorAngle()));
    }

    void sectorsReachTheirPlaces_data() { addRows(); }

    void sectorsReachTheirPlaces()
    {
        QFETCH(int, n);
        QFETCH(QList<int>, upperX);
        QFETCH(QList<int>, lowerX);
        QFETCH(double, liftBy);
        FigureSettings s = settingsFor(n, 0);
        Recording r;
        record(r, s);
        checkRow(s, standingFigures(r.surface), upperX, lowerX, liftBy);
    }

    void everySectorRunsItsSequence_data() { addRows(); }

    void everySectorRunsItsSequence()
    {
        QFETCH(int, n);
        FigureSettings s = settingsFor(n, 7);
        Recording r;
        record(r, s);
        const Reader read(s);
        const int h = read.h;

        std::vector<MoveStep> before;
        const auto sequences = read.sequences(r.steps, &before);
        // The closed sector 0, black inside with the upper outline, comes first for even N only.
        QCOMPARE(int(before.size()), n % 2 == 0 ? 1 : 0);
        if (n % 2 == 0) {
            QCOMPARE(read.token(before.front(), -1, 0), QString("closed0"));
            QCOMPARE(before.front().figures.front().fill, Black);
            QCOMPARE(before.front().figures.front().outline, s.UpperLine);
        }

        QList<int> order;
        for (const auto& q : sequences)
            order << q.sector;
        // Upper sectors go in rising order, lower ones in falling order: 0, 1, 3, 2 for N=4.
        QList<int> expectedOrder;
        for (int i = 0; i < h; ++i)
            expectedOrder << i;
        for (int i = n - 1; i >= h; --i)
            expectedOrder << i;
        QCOMPARE(order, expectedOrder);

        int frameCount = 0;
        for (const auto& q : sequences) {
            const int i = q.sector;
            const auto turns = read.frames(q, "turn");
            const auto slides = read.frames(q, "slide");
            // Checked before the counts go into expected(), which would repeat the words for
            // whatever number it is given.
            QVERIFY2(turns.size() == 10 || turns.size() == 11, qPrintable(QString("sector %1").arg(i)));
            QVERIFY2(slides.size() == 10 || slides.size() == 11, qPrintable(QString("sector %1").arg(i)));
            QCOMPARE(read.tokens(q), read.expected(i, int(turns.size()), int(slides.size())));
            for (const auto& step : q.steps)
                frameCount += step.kind == MoveStep::Kind::Frame;
        }
        // Two pauses of DelayCount per frame and no other pause.
        QCOMPARE(int(r.pacer.pauses.size()), 2 * frameCount);
        for (const auto& p : r.pacer.pauses)
            QCOMPARE(p.units, 7);
    }

    void phasesMoveByTheirSteps_data() { addRows(); }

    void phasesMoveByTheirSteps()
    {
        QFETCH(int, n);
        FigureSettings s = settingsFor(n, 0);
        Recording r;
        record(r, s);
        const Reader read(s);
        const float theta = read.theta;
        const int cx = s.CenterX;
        std::vector<MoveStep> before;
        for (const auto& q : read.sequences(r.steps, &before)) {
            const int i = q.sector;
            const Half half = read.half(i);
            // The middle sector counts as upper for its colours, direction and target; only its
            // phases differ.
            const bool upper = half != Half::Lower;
            const Colour fill = upper ? s.UpperFill : s.LowerFill;
            const Colour line = upper ? s.UpperLine : s.LowerLine;
            for (const auto& step : q.steps)
                if (step.kind == MoveStep::Kind::Frame)
                    for (const auto& f : step.figures) {
                        QCOMPARE(f.fill, fill);
                        QCOMPARE(f.outline, line);
                    }

            // Shift: 155 twips a frame, from the unshifted place for the upper half only.
            const auto shifts = read.frames(q, "shift");
            const int first = half == Half::Upper ? 0 : 1;
            QCOMPARE(int(shifts.size()), 11 - first);
            for (int k = 0; k < int(shifts.size()); ++k) {
                QCOMPARE(shifts[size_t(k)].figures.front().x, double(cx + 155 * (k + first)));
                // Sector 0 carries its closed pie along with the open figure of its rule.
                QCOMPARE(int(shifts[size_t(k)].figures.size()), i == 0 ? 2 : 1);
            }

            // Turn: from the middle of the sector in the circle by tenths towards the target,
            // never past it, the last position less than one step short of it.
            const float target = upper ? upDirection(s) : downDirection(s);
            // The sector's middle, less the 0.001 by which the sector rule is offset. For N=6,
            // sector 1 starts at about 1.0472 - 0.001 + 0.5236 = 1.5698.
            const double startAngle = (double(i) * theta - 0.001) + theta / 2.0;
            const double step = (target - startAngle) / 10.0;
            const auto turns = read.frames(q, "turn");
            QCOMPARE(turns.front().figures.front().start, placedStart(float(startAngle), theta));
            const float lastTurn = directionOf(turns.back().figures.front(), theta);
            // The 1 % and the 1e-6 leave room for float rounding, as ten or eleven positions may
            // result from the same tenths.
            QVERIFY(std::abs(target - lastTurn) < std::abs(step) * 1.01 + 1e-6);
            QVERIFY(step > 0 ? lastTurn <= target + 1e-6f : lastTurn >= target - 1e-6f);
            if (i == 0) {
                // Its first position starts at +0.001: an open figure, never filled.
                QVERIFY(!interpretPie(turns.front().figures.front().start, turns.front().figures.front().end).closed());
                // One step takes the start below zero: for N=3 a step is about 0.052, so the start
                // goes from 0.001 to about -0.051.
                QVERIFY(interpretPie(turns[1].figures.front().start, turns[1].figures.front().end).closed());
            }

            // Slide: from CenterX + 1550 in equal steps to the target, pointing up or down.
            const int targetX = read.targetX(i);
            const auto slides = read.frames(q, "slide");
            QCOMPARE(slides.front().figures.front().x, double(cx + 1550));
            const double slideStep = (targetX - (cx + 1550)) / 10.0;
            for (const auto& f : slides) {
                QCOMPARE(f.figures.front().start, placedStart(target, theta));
                QVERIFY(f.figures.front().x <= targetX);
            }
            // With the loop's upper bound, this holds the last slide figure between one step short
            // of the target and the target itself.
            QVERIFY(targetX - slides.back().figures.front().x < slideStep * 1.01);

            if (half == Half::Lower) {
                // Lift: ten heights CenterY - Lift/10 * m, fractions kept.
                const auto lifts = read.frames(q, "lift");
                QCOMPARE(int(lifts.size()), 10);
                for (int m = 0; m < 10; ++m) {
                    QCOMPARE(lifts[size_t(m)].figures.front().x, double(targetX));
                    // Computed in float and widened only at the end, so the expected height
                    // carries float rounding.
                    QCOMPARE(lifts[size_t(m)].figures.front().y, double(float(s.CenterY) - lift(s) / 10.0f * float(m)));
                }
            }
        }
    }

    void nearlyStraightSectorTurnsInElevenTinySteps_data()
    {
        QTest::addColumn<int>("sector");
        QTest::newRow("N=6 sector 1, up") << 1;
        QTest::newRow("N=6 sector 4, down") << 4;
    }

    void nearlyStraightSectorTurnsInElevenTinySteps()
    {
        QFETCH(int, sector);
        FigureSettings s = settingsFor(6, 0);
        Recording r;
        record(r, s);
        const Reader read(s);
        std::vector<MoveStep> before;
        for (const auto& q : read.sequences(r.steps, &before)) {
            if (q.sector != sector)
                continue;
            const auto turns = read.frames(q, "turn");
            QCOMPARE(int(turns.size()), 11);
            // The middle lies only about 0.001 from straight up or down, so a step is about 0.0001
            // and all eleven positions fit within 0.0011.
            for (const auto& t : turns)
                QVERIFY(std::abs(t.figures.front().start - turns.front().figures.front().start) < 0.0011f);
            return;
        }
        // Reached only if no sequence belongs to the sector; otherwise the loop returns.
        QFAIL("sector not moved");
    }
};

SANSU_TEST(NormalMoveTest)
#include "tst_normalmove.moc"
