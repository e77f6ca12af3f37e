/*
 * Drives DrawDividedCircle against a RecordingSurface and checks the recorded calls, so nothing is
 * really painted. Each data row gives a sector count n and the size h of the upper half, and the
 * slot sets the count and colours before it draws once. The pies must come as one closed pie of
 * sector 0 and then sectors 0 to n-1, because later pies paint over the radii of earlier ones.
 */
#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"
#include "figure/sectors.h"

#include "recordingsurface.h"
#include "testregistry.h"

#include <QTest>

#include <cmath>

namespace {
// Four different values, so that a swapped outline or fill shows up; the start values give both
// outlines the same colour 0.
constexpr Colour upperLine = 0x0000AA, lowerLine = 0x00AA00, upperFill = 0xAA0000, lowerFill = 0xAAAAAA;
}

class DividedCircleTest : public QObject {
    Q_OBJECT

private slots:
    void callsInOrder_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("h");
        QTest::newRow("N=3 odd") << 3 << 2;
        QTest::newRow("N=4 even") << 4 << 2;
        QTest::newRow("N=250") << 250 << 125;
    }

    void callsInOrder()
    {
        QFETCH(int, n);
        QFETCH(int, h);
        FigureSettings s;
        s.assignStartValues();
        s.setSectorCount(std::int16_t(n));
        // The drawn colours are set directly and SetColors is not called, so the fills hold even
        // in the row with 250 sectors.
        s.UpperLine = upperLine;
        s.LowerLine = lowerLine;
        s.UpperFill = upperFill;
        s.LowerFill = lowerFill;
        RecordingSurface surface;
        DrawDividedCircle(surface, s);

        QCOMPARE(surface.calls.front().kind, RecordingSurface::Kind::FillStyle);
        QCOMPARE(surface.calls.front().style, FillStyle::Solid);
        const auto pies = surface.pies();
        QCOMPARE(int(pies.size()), n + 1);
        for (const auto& pie : pies) {
            QCOMPARE(pie.x, 1800.0);
            QCOMPARE(pie.y, 3500.0);
            QCOMPARE(pie.radius, 1500.0);
        }
        const float theta = s.SectorAngle();
        // First the closed pie of sector 0, then every sector by the sector rule.
        QCOMPARE(pies[0].start, -0.001f);
        QCOMPARE(pies[0].end, -(-0.001f + theta));
        for (int i = 0; i < n; ++i) {
            // Index 0 is the extra closed pie, so sector i sits at i + 1.
            const auto& pie = pies[size_t(i + 1)];
            const bool upper = i < h;
            QCOMPARE(pie.start, -(float(i) * theta - 0.001f));
            QCOMPARE(pie.end, -(float(i) * theta - 0.001f + theta));
            QCOMPARE(pie.outline, upper ? upperLine : lowerLine);
            QCOMPARE(pie.fill, upper ? upperFill : lowerFill);
        }
        QCOMPARE(pies[0].outline, upperLine);
        QCOMPARE(pies[0].fill, upperFill);
        // The radius between the halves is last drawn by sector h, in the lower outline; the
        // closing radius of the last sector is the very last line drawn, also lower.
        const float between = float(h) * theta - 0.001f;
        // For n=3 the angle between is about 4.187787: sector 1 (index 2) ends there and sector 2
        // (index 3) starts there, so the search stops at 3.
        int lastTouching = -1;
        for (int k = 0; k < int(pies.size()); ++k)
            if (std::fabs(-pies[size_t(k)].start - between) < 1e-6f
                || std::fabs(-pies[size_t(k)].end - between) < 1e-6f)
                lastTouching = k;
        QCOMPARE(pies[size_t(lastTouching)].outline, lowerLine);
        QCOMPARE(QString::number(-pies.back().end, 'f', 4), QString::number(2 * 3.14159f - 0.001f, 'f', 4));
        QCOMPARE(pies.back().outline, lowerLine);
    }
};

SANSU_TEST(DividedCircleTest)
#include "tst_dividedcircle.moc"
