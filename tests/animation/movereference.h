#pragma once

#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"
#include "recordingsurface.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

// Shared by the tests of both moves: the settings they start from and the reference row.
namespace movereference {

constexpr Colour upperLine = 0x0000AA, lowerLine = 0x00AA00, upperFill = 0xAA0000, lowerFill = 0xAAAAAA;

inline FigureSettings settingsFor(int n, int delay)
{
    FigureSettings s;
    s.assignStartValues();
    s.setSectorCount(std::int16_t(n));
    s.ChosenUpperLine = upperLine;
    s.ChosenLowerLine = lowerLine;
    s.ChosenUpperFill = upperFill;
    s.ChosenLowerFill = lowerFill;
    s.DelayCount = std::int16_t(delay);
    return s;
}

// The table of sector counts: the reference rows carry the row's tips to the digit.
inline void addRows()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("upperX"); // sectors 0 .. h-1; empty: from UpSectorX
    QTest::addColumn<QList<int>>("lowerX"); // sectors N-1 down to h; empty: from DownSectorX
    QTest::addColumn<double>("liftBy");
    QTest::newRow("N=3 odd") << 3 << QList<int> { 8300, 5702 } << QList<int> { 7001 } << 735.0;
    QTest::newRow("N=4 even") << 4 << QList<int> { 8300, 6179 } << QList<int> { 7239, 5118 } << 1039.45;
    QTest::newRow("N=6 even") << 6 << QList<int>() << QList<int>() << 0.0;
    QTest::newRow("N=10 even") << 10 << QList<int> { 8300, 7373, 6446, 5519, 4592 }
                               << QList<int> { 7836, 6909, 5982, 5055, 4128 } << 1398.05;
    QTest::newRow("N=99 odd, colours") << 99 << QList<int>() << QList<int>() << 0.0;
    QTest::newRow("N=100 outlines only") << 100 << QList<int>() << QList<int>() << 0.0;
    QTest::newRow("N=239 shortest slide") << 239 << QList<int>() << QList<int>() << 0.0;
    QTest::newRow("N=250") << 250 << QList<int>() << QList<int>() << 0.0;
}

// Every sector stands once in the row at its reference place, pointing its way, in its colours;
// nothing else but sector 0's closed outline at the circle's centre is left.
inline void checkRow(const FigureSettings& s, const std::vector<RecordingSurface::Call>& standing,
    const QList<int>& upperX, const QList<int>& lowerX, double liftBy)
{
    const int n = s.SectorCount();
    const int h = upperHalfCount(s.SectorCount());
    const float theta = s.SectorAngle();
    if (liftBy == 0)
        liftBy = 1500 * std::sin(3.14159 / 2 - theta / 2.0) * 0.98;
    std::vector<RecordingSurface::Call> row;
    for (const auto& c : standing) {
        if (c.x != s.CenterX || c.y != s.CenterY)
            row.push_back(c);
        else
            QCOMPARE(c.start, firstSectorStart);
    }
    QCOMPARE(int(row.size()), n);
    for (int i = 0; i < n; ++i) {
        const bool upper = i < h;
        const double x = upper ? (upperX.isEmpty() ? UpSectorX(s, i) : upperX.at(i))
                               : (lowerX.isEmpty() ? DownSectorX(s, i) : lowerX.at(n - 1 - i));
        const double y = upper ? s.CenterY : s.CenterY - liftBy;
        const float a = upper ? upDirection(s) : downDirection(s);
        const auto found = std::find_if(row.begin(), row.end(), [&](const auto& c) {
            return c.x == x && std::abs(c.y - y) < 0.01 && c.start == placedStart(a, theta)
                && c.end == placedEnd(a, theta);
        });
        QVERIFY2(found != row.end(), qPrintable(QString("sector %1 not at %2, %3").arg(i).arg(x).arg(y)));
        QCOMPARE(found->radius, 1500.0);
        QCOMPARE(found->fill, upper ? s.UpperFill : s.LowerFill);
        QCOMPARE(found->outline, upper ? s.UpperLine : s.LowerLine);
    }
}

} // namespace movereference
