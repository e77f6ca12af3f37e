/*
 * Checks how interpretPie reads a pair of signed angles: the magnitude gives the position on the
 * circle, and a minus sign asks for the radius at that end. The result holds the start of the arc,
 * its span and one flag per radius, and the shape is closed when both flags are set. A last slot
 * feeds it the angles that sectorStart and sectorEnd give for the highest count.
 */
#include "figure/figuresettings.h"
#include "figure/pieshape.h"
#include "figure/sectorgeometry.h"

#include "testregistry.h"

#include <QTest>

#include <numbers>

class PieShapeTest : public QObject {
    Q_OBJECT

private slots:
    void interpret_data()
    {
        const float theta3 = 2.0f * 3.14159f / 3.0f;
        const float theta250 = 2.0f * 3.14159f / 250.0f;
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("span");
        QTest::addColumn<bool>("startRadius");
        QTest::addColumn<bool>("endRadius");

        // The arc runs from 0.001 to theta - 0.001, a span of about 2.092393. The start is
        // positive, so its radius is left out.
        QTest::newRow("sector 0 by the rule: +0.001, open") << 0.001f << -(0.0f * theta3 - 0.001f + theta3) << 0.001
                                                            << double(theta3 - 0.001f) - 0.001 << false << true;
        // Same arc as the row above; only the sign of the start differs, and that adds the missing
        // radius.
        QTest::newRow("closed pie of sector 0")
            << -0.001f << -(-0.001f + theta3) << 0.001 << double(theta3 - 0.001f) - 0.001 << true << true;
        QTest::newRow("both positive: arc only") << 1.0f << 2.0f << 1.0 << 1.0 << false << false;
        QTest::newRow("start negative only") << -1.0f << 2.0f << 1.0 << 1.0 << true << false;
        // The end lies before the start, so a full turn is added: 0.5 - 6.0 + 6.283185 is about
        // 0.783185.
        QTest::newRow("wrap through 0") << -6.0f << -0.5f << 6.0 << 0.5 - 6.0 + 2 * std::numbers::pi << true << true;
        QTest::newRow("zero carries no radius") << 0.0f << -1.0f << 0.0 << 1.0 << false << true;
        // Negative zero does not compare as less than zero, so it acts like plain zero.
        QTest::newRow("negative zero carries no radius") << -0.0f << -1.0f << 0.0 << 1.0 << false << true;
        QTest::newRow("N=250 last sector ends at -6.28218")
            << -(249.0f * theta250 - 0.001f) << -(249.0f * theta250 - 0.001f + theta250)
            << double(249.0f * theta250 - 0.001f) << double(theta250) << true << true;
    }

    void interpret()
    {
        QFETCH(float, start);
        QFETCH(float, end);
        QFETCH(double, from);
        QFETCH(double, span);
        QFETCH(bool, startRadius);
        QFETCH(bool, endRadius);
        const PieShape shape = interpretPie(start, end);
        // An absolute tolerance, because some expected values are 0, where a relative comparison
        // fails, and the float angles carry rounding errors.
        QVERIFY(qAbs(shape.arcFrom - from) < 1e-6);
        QVERIFY2(qAbs(shape.arcSpan - span) < 1e-6, qPrintable(QString::number(shape.arcSpan, 'f', 7)));
        QCOMPARE(shape.startRadius, startRadius);
        QCOMPARE(shape.endRadius, endRadius);
        QCOMPARE(shape.closed(), startRadius && endRadius);
    }

    // The largest angle a drawing passes, the end of the last sector at N = 250, stays inside 2pi.
    void lastSectorOfTwoHundredFifty()
    {
        FigureSettings s;
        s.assignStartValues();
        s.setSectorCount(250);
        const float end = sectorEnd(249, s.SectorAngle());
        QCOMPARE(QString::number(end, 'f', 5), QString("-6.28218"));
        QVERIFY(-end < 2 * std::numbers::pi);
        QVERIFY(interpretPie(sectorStart(249, s.SectorAngle()), end).closed());
    }
};

SANSU_TEST(PieShapeTest)
#include "tst_pieshape.moc"
