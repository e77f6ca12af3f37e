/*
 * Checks the calls the colour dialog and the print page make into the module. They share the one
 * record behind figureSettings(), so each test sets it up again through startWith() before it
 * calls an export. The tests then compare the returned value or the record itself. Colours cross
 * as 0xRRGGBB and are kept as 0x00BBGGRR, so the expected values check the byte order too.
 */
#include "form1core.h"

#include "testregistry.h"

#include <QTest>

// The module's exports for the page's other windows, as the page calls them.
extern "C" {
int kelvaopt_chosen(int which);
void kelvaopt_ok(int upperLine, int upperFill, int lowerLine, int lowerFill);
const char* gpriyn_baseFigureSvg();
}

namespace {

// SetColors() comes last because it derives the drawing colours from the chosen colours and the
// sector count set before it.
void startWith(int sectors)
{
    FigureSettings& s = figureSettings();
    s.assignStartValues();
    s.setSectorCount(std::int16_t(sectors));
    s.SetColors();
}

} // namespace

class WindowsCoreTest : public QObject {
    Q_OBJECT

private slots:
    // The start colours as the page writes them (0xRRGGBB): black outlines, red and light blue.
    void chosenColoursAsThePageWritesThem()
    {
        startWith(3);
        QCOMPARE(kelvaopt_chosen(0), 0x000000);
        QCOMPARE(kelvaopt_chosen(1), 0xFF0000);
        QCOMPARE(kelvaopt_chosen(2), 0x000000);
        QCOMPARE(kelvaopt_chosen(3), 0x8080FF);
        // Three different bytes, so a mix-up of channels shows: red is the low byte 0x12 here and
        // the high byte of the result.
        figureSettings().ChosenLowerLine = 0x563412; // 0x00BBGGRR
        QCOMPARE(kelvaopt_chosen(2), 0x123456);
    }

    void okSetsTheChosenAndTheDrawingColours_data()
    {
        QTest::addColumn<int>("sectors");
        QTest::addColumn<Colour>("upperLine");
        QTest::addColumn<Colour>("upperFill");
        QTest::addColumn<Colour>("lowerLine");
        QTest::addColumn<Colour>("lowerFill");
        QTest::newRow("N=10 as chosen") << 10 << Colour(0x332211) << Colour(0x665544) << Colour(0x998877)
                                        << Colour(0xCCBBAA);
        // With 100 sectors the drawing outlines take the chosen fills and the drawing fills turn
        // black: 0x445566 is stored as 0x665544 and becomes the upper outline.
        QTest::newRow("N=100 fills as outlines")
            << 100 << Colour(0x665544) << Colour(Black) << Colour(0xCCBBAA) << Colour(Black);
    }

    void okSetsTheChosenAndTheDrawingColours()
    {
        QFETCH(int, sectors);
        QFETCH(Colour, upperLine);
        QFETCH(Colour, upperFill);
        QFETCH(Colour, lowerLine);
        QFETCH(Colour, lowerFill);
        startWith(sectors);
        // All twelve bytes differ, so a swapped channel or argument can't pass unnoticed.
        kelvaopt_ok(0x112233, 0x445566, 0x778899, 0xAABBCC);
        const FigureSettings& s = figureSettings();
        QCOMPARE(s.ChosenUpperLine, Colour(0x332211));
        QCOMPARE(s.ChosenUpperFill, Colour(0x665544));
        QCOMPARE(s.ChosenLowerLine, Colour(0x998877));
        QCOMPARE(s.ChosenLowerFill, Colour(0xCCBBAA));
        QCOMPARE(s.UpperLine, upperLine);
        QCOMPARE(s.UpperFill, upperFill);
        QCOMPARE(s.LowerLine, lowerLine);
        QCOMPARE(s.LowerFill, lowerFill);
        // The chosen fill reads back as it was given, even in the row where the drawing fill is
        // black.
        QCOMPARE(kelvaopt_chosen(1), 0x445566);
    }

    // The base figure: centre 4000, 3500, radius 3000 twips, black outlines, no fill, whatever
    // the colours; the first sector's pie, then every sector's; 7015 x 6515 twips in all.
    void baseFigureSvg_data()
    {
        QTest::addColumn<int>("sectors");
        QTest::addColumn<QString>("paths");
        // Three sectors give four paths, the second being the first sector without its starting
        // radius, hence no "Z". The first sector starts about 0.001 radians past 3 o'clock and
        // ends as much short of 120 degrees, so its two arcs meet at 60 degrees: x = 4000 + 3000 *
        // 0.5 = 5500.
        QTest::newRow("N=3")
            << 3
            << QString(
                   "<path d=\"M 4000.00 3500.00 L 7000.00 3497.00 A 3000.00 3000.00 0 0 0 5500.00 901.92 A 3000.00 "
                   "3000.00 0 0 0 2502.60 900.42 L 4000.00 3500.00 Z\" stroke=\"#000000\" fill=\"none\"/>\n"
                   "<path d=\"M 7000.00 3497.00 A 3000.00 3000.00 0 0 0 5500.00 901.92 A 3000.00 3000.00 0 0 0 2502.60 "
                   "900.42 L 4000.00 3500.00\" stroke=\"#000000\" fill=\"none\"/>\n"
                   "<path d=\"M 4000.00 3500.00 L 2502.60 900.42 A 3000.00 3000.00 0 0 0 1000.00 3496.99 A 3000.00 "
                   "3000.00 0 0 0 2497.39 6096.57 L 4000.00 3500.00 Z\" stroke=\"#000000\" fill=\"none\"/>\n"
                   "<path d=\"M 4000.00 3500.00 L 2497.39 6096.57 A 3000.00 3000.00 0 0 0 5497.39 6099.58 A 3000.00 "
                   "3000.00 0 0 0 7000.00 3503.01 L 4000.00 3500.00 Z\" stroke=\"#000000\" fill=\"none\"/>\n");
        // Here the first sector's arcs meet at 45 degrees: x = 4000 + 2121.32 = 6121.32.
        QTest::newRow("N=4")
            << 4
            << QString(
                   "<path d=\"M 4000.00 3500.00 L 7000.00 3497.00 A 3000.00 3000.00 0 0 0 6121.32 1378.68 A 3000.00 "
                   "3000.00 0 0 0 4003.00 500.00 L 4000.00 3500.00 Z\" stroke=\"#000000\" fill=\"none\"/>\n"
                   "<path d=\"M 7000.00 3497.00 A 3000.00 3000.00 0 0 0 6121.32 1378.68 A 3000.00 3000.00 0 0 0 "
                   "4003.00 500.00 L 4000.00 3500.00\" stroke=\"#000000\" fill=\"none\"/>\n"
                   "<path d=\"M 4000.00 3500.00 L 4003.00 500.00 A 3000.00 3000.00 0 0 0 1880.81 1376.56 A 3000.00 "
                   "3000.00 0 0 0 1000.00 3496.99 L 4000.00 3500.00 Z\" stroke=\"#000000\" fill=\"none\"/>\n"
                   "<path d=\"M 4000.00 3500.00 L 1000.00 3496.99 A 3000.00 3000.00 0 0 0 1876.55 5619.19 A 3000.00 "
                   "3000.00 0 0 0 3996.99 6500.00 L 4000.00 3500.00 Z\" stroke=\"#000000\" fill=\"none\"/>\n"
                   "<path d=\"M 4000.00 3500.00 L 3996.99 6500.00 A 3000.00 3000.00 0 0 0 6119.19 5623.45 A 3000.00 "
                   "3000.00 0 0 0 7000.00 3503.01 L 4000.00 3500.00 Z\" stroke=\"#000000\" fill=\"none\"/>\n");
    }

    void baseFigureSvg()
    {
        QFETCH(int, sectors);
        QFETCH(QString, paths);
        startWith(sectors);
        // None of these colours is black, so an outline or fill taken from the record would change
        // the picture.
        kelvaopt_ok(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00);
        // The size reaches from 0 to the circle's far edge plus one line width: 4000 + 3000 + 15 =
        // 7015 twips, or 350.75 points at 20 twips each.
        QCOMPARE(QString::fromUtf8(gpriyn_baseFigureSvg()),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"350.75pt\" height=\"325.75pt\" viewBox=\"0 0 7015.00 "
            "6515.00\" stroke-width=\"15.00\" stroke-linejoin=\"miter\">\n"
                + paths + "</svg>");
    }
};

SANSU_TEST(WindowsCoreTest)
#include "tst_windowscore.moc"
