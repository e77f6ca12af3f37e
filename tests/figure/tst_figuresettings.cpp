/*
 * Checks the values that FigureSettings starts with, the sector angle it derives from the count,
 * and how SetColors turns the chosen colours into the drawn ones. Each slot builds its own
 * settings and calls assignStartValues first, as the later setters build on those values. The
 * count has to be set before SetColors, since the count decides which rule applies.
 */
#include "figure/figuresettings.h"

#include "testregistry.h"

#include <QTest>

class FigureSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void startValues()
    {
        FigureSettings s;
        s.assignStartValues();
        QCOMPARE(s.SectorCount(), std::int16_t(3));
        QCOMPARE(s.PiValue, 3.14159f);
        // The angle comes from the short value 3.14159, not from full pi: 6.28318 / 3 is about
        // 2.094393.
        QCOMPARE(s.SectorAngle(), 2.0f * 3.14159f / 3.0f);
        QCOMPARE(QString::number(s.SectorAngle(), 'f', 6), QString("2.094393"));
        QCOMPARE(s.CenterX, std::int16_t(1800));
        QCOMPARE(s.CenterY, std::int16_t(3500));
        QCOMPARE(s.Radius, std::int16_t(1500));
        QCOMPARE(s.DelayCount, std::int16_t(10000));
        QCOMPARE(s.ChosenUpperLine, Colour(0));
        QCOMPARE(s.ChosenLowerLine, Colour(0));
        QCOMPARE(s.ChosenUpperFill, Colour(255));
        QCOMPARE(s.ChosenLowerFill, Colour(0xFF8080));
        // The drawn colours begin equal to the chosen ones, so a figure can be drawn before
        // SetColors has run.
        QCOMPARE(s.UpperLine, s.ChosenUpperLine);
        QCOMPARE(s.LowerLine, s.ChosenLowerLine);
        QCOMPARE(s.UpperFill, s.ChosenUpperFill);
        QCOMPARE(s.LowerFill, s.ChosenLowerFill);
    }

    void sectorAngleFollowsCount_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("angle");
        QTest::newRow("N=3 just under 120 degrees") << 3 << "2.094393";
        QTest::newRow("N=4 just under 90 degrees") << 4 << "1.570795";
        // 6.28318 / 250 is 0.02513272, which six decimals show as 0.025133.
        QTest::newRow("N=250 about 1.44 degrees") << 250 << "0.025133";
    }

    void sectorAngleFollowsCount()
    {
        QFETCH(int, n);
        QFETCH(QString, angle);
        FigureSettings s;
        s.assignStartValues();
        s.setSectorCount(std::int16_t(n));
        QCOMPARE(QString::number(s.SectorAngle(), 'f', 6), angle);
    }

    void setColors_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("outlinesOnly");
        // The rows stand on both sides of each limit: 2 and 3, 99 and 100, 250 and 251.
        QTest::newRow("N=3 chosen colours") << 3 << true << false;
        QTest::newRow("N=99 chosen colours") << 99 << true << false;
        QTest::newRow("N=100 outlines only") << 100 << true << true;
        QTest::newRow("N=250 outlines only") << 250 << true << true;
        QTest::newRow("N=2 left alone") << 2 << false << false;
        QTest::newRow("N=251 left alone") << 251 << false << false;
    }

    void setColors()
    {
        QFETCH(int, n);
        QFETCH(bool, changed);
        QFETCH(bool, outlinesOnly);
        FigureSettings s;
        s.assignStartValues();
        s.ChosenUpperLine = 0x111111;
        s.ChosenLowerLine = 0x222222;
        s.ChosenUpperFill = 0x333333;
        s.ChosenLowerFill = 0x444444;
        // A fifth colour that is none of the chosen ones, so a drawn colour that SetColors leaves
        // alone can be told from one it has written.
        s.UpperLine = s.LowerLine = s.UpperFill = s.LowerFill = 0x555555;
        s.setSectorCount(std::int16_t(n));
        s.SetColors();
        if (!changed) {
            QCOMPARE(s.UpperLine, Colour(0x555555));
            QCOMPARE(s.LowerLine, Colour(0x555555));
            QCOMPARE(s.UpperFill, Colour(0x555555));
            QCOMPARE(s.LowerFill, Colour(0x555555));
        } else if (outlinesOnly) {
            // From 100 sectors on, the chosen fill colours move to the outlines and both fills
            // become 0; the chosen outline colours are not used.
            QCOMPARE(s.UpperLine, Colour(0x333333));
            QCOMPARE(s.LowerLine, Colour(0x444444));
            QCOMPARE(s.UpperFill, Colour(0));
            QCOMPARE(s.LowerFill, Colour(0));
        } else {
            QCOMPARE(s.UpperLine, Colour(0x111111));
            QCOMPARE(s.LowerLine, Colour(0x222222));
            QCOMPARE(s.UpperFill, Colour(0x333333));
            QCOMPARE(s.LowerFill, Colour(0x444444));
        }
    }

    // SetColors writes only to the drawn colours here. Had the black fills at 120 sectors
    // overwritten the chosen ones, the step back to 50 could not bring 255 and 0xFF8080 back.
    void setColorsBackBelowHundredRestoresChoice()
    {
        FigureSettings s;
        s.assignStartValues();
        s.setSectorCount(120);
        s.SetColors();
        QCOMPARE(s.UpperFill, Colour(0));
        s.setSectorCount(50);
        s.SetColors();
        QCOMPARE(s.UpperLine, Colour(0));
        QCOMPARE(s.LowerLine, Colour(0));
        QCOMPARE(s.UpperFill, Colour(255));
        QCOMPARE(s.LowerFill, Colour(0xFF8080));
    }
};

SANSU_TEST(FigureSettingsTest)
#include "tst_figuresettings.moc"
