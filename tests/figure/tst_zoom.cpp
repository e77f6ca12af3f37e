/*
 * Checks the two scale factors for a screen size, measured against a design of 640 by 480. The
 * page takes the smaller of the width and height ratios as it is; the desktop value is that ratio
 * taken down to a quarter step, but at least 1.
 */
#include "figure/zoom.h"

#include "testregistry.h"

#include <QTest>

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheDesignScreen_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("page");
        QTest::addColumn<double>("desktop");
        QTest::newRow("640x480 the design's own") << 640.0 << 480.0 << 1.0 << 1.0;
        QTest::newRow("1920x1080 height decides") << 1920.0 << 1080.0 << 2.25 << 2.25;
        QTest::newRow("1920x1040 under a panel") << 1920.0 << 1040.0 << 2.1666666666666665 << 2.0;
        // The height gives 768 / 480 = 1.6, and the quarter step below it is 1.5.
        QTest::newRow("1366x768 width 2.134 height 1.6") << 1366.0 << 768.0 << 1.6 << 1.5;
        QTest::newRow("3840x2160") << 3840.0 << 2160.0 << 4.5 << 4.5;
        QTest::newRow("768x1024 portrait width decides") << 768.0 << 1024.0 << 1.2 << 1.0;
        QTest::newRow("390x844 phone below 1") << 390.0 << 844.0 << 0.609375 << 1.0;
        QTest::newRow("844x390 phone across") << 844.0 << 390.0 << 0.8125 << 1.0;
        // 959 / 480 is about 1.998, yet it goes down to 1.75, since rounding up would overflow the
        // screen.
        QTest::newRow("1279x959 just under 2") << 1279.0 << 959.0 << 959.0 / 480 << 1.75;
    }

    void fitsTheDesignScreen()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, page);
        QFETCH(double, desktop);
        QCOMPARE(zoom::fit(width, height), page);
        QCOMPARE(zoom::desktopFit(width, height), desktop);
    }
};

SANSU_TEST(ZoomTest)
#include "tst_zoom.moc"
