/*
 * Checks how a window's size, or a text typed by the user, becomes a scale factor. One pair of
 * slots feeds widths and heights to the two fitting functions, the other feeds strings to the
 * parser, and Qt Test runs each checking slot once for every row of its _data slot. The design
 * measures 640 by 480, so the expected fit of a row is the smaller of width / 640 and height /
 * 480.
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
        // The page takes the fit as it comes, while the desktop rounds it down to a quarter and
        // stays at 1 or more. Here 1920 / 640 = 3 and 1040 / 480 = 2.1667, so the page gets 2.1667
        // and the desktop 2.0.
        QTest::newRow("1920x1040 under a panel") << 1920.0 << 1040.0 << 2.1666666666666665 << 2.0;
        QTest::newRow("1366x768 width 2.134 height 1.6") << 1366.0 << 768.0 << 1.6 << 1.5;
        QTest::newRow("3840x2160") << 3840.0 << 2160.0 << 4.5 << 4.5;
        QTest::newRow("768x1024 portrait width decides") << 768.0 << 1024.0 << 1.2 << 1.0;
        QTest::newRow("390x844 phone below 1") << 390.0 << 844.0 << 0.609375 << 1.0;
        QTest::newRow("844x390 phone across") << 844.0 << 390.0 << 0.8125 << 1.0;
        // 959 / 480 = 1.9979 must not be rounded up: at 2 the design would need 960 pixels of
        // height.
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

    // What both fronts take from the user in place of the fit (--scale=F, ?scale=F): a plain
    // decimal from 1 to 4, at any length; everything else is no factor (-1 here).
    void askedFactor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");
        QTest::newRow("1") << "1" << 1.0;
        QTest::newRow("1.5") << "1.5" << 1.5;
        QTest::newRow("2.25") << "2.25" << 2.25;
        QTest::newRow("4") << "4" << 4.0;
        QTest::newRow("4.0 with zeros") << "04.000" << 4.0;
        QTest::newRow("1. and 100000 fives") << "1." + QString(100000, '5') << 1.5555555555555556;
        QTest::newRow("empty") << "" << -1.0;
        QTest::newRow("0") << "0" << -1.0;
        QTest::newRow("0.9999") << "0.9999" << -1.0;
        QTest::newRow("4.0000001") << "4.0000001" << -1.0;
        QTest::newRow("1000") << "1000" << -1.0;
        // Far beyond the largest double, about 1.8e308, so the text has to be refused and not
        // turned into infinity.
        QTest::newRow("400 nines") << QString(400, '9') << -1.0;
        QTest::newRow("50000 digits") << QString(50000, '1') << -1.0;
        QTest::newRow("1e308") << "1e308" << -1.0;
        QTest::newRow("1e-300") << "1e-300" << -1.0;
        QTest::newRow("Infinity") << "Infinity" << -1.0;
        QTest::newRow("NaN") << "NaN" << -1.0;
        QTest::newRow("0x10") << "0x10" << -1.0;
        QTest::newRow("-2") << "-2" << -1.0;
        QTest::newRow("+2") << "+2" << -1.0;
        QTest::newRow("2.") << "2." << -1.0;
        QTest::newRow(".5") << ".5" << -1.0;
        QTest::newRow("1,5") << "1,5" << -1.0;
        QTest::newRow("1.5.1") << "1.5.1" << -1.0;
        QTest::newRow(" 2") << " 2" << -1.0;
        QTest::newRow("2x") << "2x" << -1.0;
        QTest::newRow("fit") << "fit" << -1.0;
    }

    void askedFactor()
    {
        QFETCH(QString, text);
        QFETCH(double, factor);
        const std::string bytes = text.toStdString();
        QCOMPARE(zoom::asked(bytes).value_or(-1), factor);
    }
};

SANSU_TEST(ZoomTest)
#include "tst_zoom.moc"
