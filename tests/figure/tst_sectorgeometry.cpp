/*
 * Checks the geometry that lays the sectors out in a row: how many belong to the upper half, the
 * chord and lift of a sector, the x of each tip, and the signed angles of each pie. Upper tips run
 * leftwards from 8300 with rising index, while lower tips run leftwards with falling index, half a
 * chord further left. All of it follows from the settings, so each test starts from settingsFor.
 */
#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"

#include "testregistry.h"

#include <QTest>

namespace {
// The start values must come first: they set the count back to 3 and would undo the wanted n.
FigureSettings settingsFor(int n)
{
    FigureSettings s;
    s.assignStartValues();
    s.setSectorCount(std::int16_t(n));
    return s;
}

QString digits(float v, int decimals)
{
    return QString::number(v, 'f', decimals);
}
} // namespace

class SectorGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void referenceFigure_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("chord");
        QTest::addColumn<QString>("lift");
        QTest::addColumn<QList<int>>("upperX"); // sectors 0 .. h-1
        QTest::addColumn<QList<int>>("lowerX"); // sectors N-1 down to h
        // With radius 1500 and half an angle of 60 degrees, the chord is 3000 * sin 60 = 2598.1
        // and the lift fits 0.98 * 1500 * cos 60 = 735. The upper tips are one chord apart, 8300
        // and 5702, and the lower tip at 7001 is half a chord from 8300.
        QTest::newRow("N=3 odd") << 3 << 2 << "2598.1"
                                 << "735.0" << QList<int> { 8300, 5702 } << QList<int> { 7001 };
        QTest::newRow("N=4 even") << 4 << 2 << "2121.3"
                                  << "1039.45" << QList<int> { 8300, 6179 } << QList<int> { 7239, 5118 };
        QTest::newRow("N=10") << 10 << 5 << "927.05"
                              << "1398.05" << QList<int> { 8300, 7373, 6446, 5519, 4592 }
                              << QList<int> { 7836, 6909, 5982, 5055, 4128 };
    }

    void referenceFigure()
    {
        QFETCH(int, n);
        QFETCH(int, h);
        QFETCH(QString, chord);
        QFETCH(QString, lift);
        QFETCH(QList<int>, upperX);
        QFETCH(QList<int>, lowerX);
        const FigureSettings s = settingsFor(n);
        QCOMPARE(int(upperHalfCount(s.SectorCount())), h);
        // The expected text sets the precision: "2598.1" has one digit after the point, so one
        // decimal is compared. The leading :: is needed because the local variable hides the
        // function of the same name.
        QCOMPARE(digits(::chord(s), chord.section('.', 1).size()), chord);
        QCOMPARE(digits(::lift(s), lift.section('.', 1).size()), lift);
        for (int i = 0; i < h; ++i)
            QCOMPARE(UpSectorX(s, i), upperX.at(i));
        for (int k = 0; k < n - h; ++k)
            QCOMPARE(DownSectorX(s, n - 1 - k), lowerX.at(k));
    }

    // Where a tip lands exactly on .5, it rounds to the even neighbour (half away from zero would
    // give one more); these are the counts where the two rules part.
    void tipsOnAHalfRoundToEven_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("x");
        // The chord is about 159.67, and index 57 lies one and a half chords left of 8300, at
        // 8060.5. The even neighbour is 8060.
        QTest::newRow("N=59 DownSectorX(57)") << 59 << false << 57 << 8060;
        QTest::newRow("N=62 DownSectorX(52)") << 62 << false << 52 << 6856;
        QTest::newRow("N=175 UpSectorX(17)") << 175 << true << 17 << 7384;
        QTest::newRow("N=201 UpSectorX(40)") << 201 << true << 40 << 6424;
        QTest::newRow("N=231 UpSectorX(72)") << 231 << true << 72 << 5362;
        QTest::newRow("N=234 DownSectorX(170)") << 234 << false << 170 << 5742;
    }

    void tipsOnAHalfRoundToEven()
    {
        QFETCH(int, n);
        QFETCH(bool, upper);
        QFETCH(int, i);
        QFETCH(int, x);
        const FigureSettings s = settingsFor(n);
        QCOMPARE(upper ? UpSectorX(s, i) : DownSectorX(s, i), x);
    }

    void directions()
    {
        const FigureSettings s = settingsFor(3);
        // Half of 3.14159 for up, and three halves of it for down.
        QCOMPARE(digits(upDirection(s), 6), QString("1.570795"));
        QCOMPARE(digits(downDirection(s), 6), QString("4.712385"));
    }

    void sectorRuleAngles()
    {
        const FigureSettings s = settingsFor(3);
        const float theta = s.SectorAngle();
        QCOMPARE(sectorStart(0, theta), 0.001f);
        // Sector 1 ends at 2 * 2.094393 - 0.001, about 4.187787.
        QCOMPARE(digits(-sectorEnd(1, theta), 6), QString("4.187787"));
        QCOMPARE(firstSectorStart, -0.001f);
        QCOMPARE(firstSectorEnd(theta), -(-0.001f + theta));
        // A placed sector is closed exactly when a - theta/2 > 0.
        QVERIFY(placedStart(upDirection(s), theta) < 0);
        // Here a - theta/2 is -0.001, so the start comes out positive and carries no radius. The
        // up direction above gives 1.570795 - 1.047197, which is positive, so its start is
        // negative.
        QVERIFY(placedStart(theta / 2 - 0.001f, theta) > 0);
    }

    void rowStaysInsideItsBand()
    {
        // Over every reachable count the row lies between x 3587 and 9599 (tips and arcs).
        for (int n = 3; n <= 250; ++n) {
            const FigureSettings s = settingsFor(n);
            const int h = upperHalfCount(s.SectorCount());
            const float halfChord = ::chord(s) / 2;
            // The leftmost upper sector is h - 1 and the leftmost lower one is h, as the two
            // halves are numbered in opposite directions. On the right the widest case is n=3,
            // where 8300 + 1299 gives 9599.
            QVERIFY(UpSectorX(s, h - 1) - halfChord >= 3586);
            QVERIFY(UpSectorX(s, 0) + halfChord <= 9600);
            QVERIFY(DownSectorX(s, h) - halfChord >= 3586);
        }
    }
};

SANSU_TEST(SectorGeometryTest)
#include "tst_sectorgeometry.moc"
