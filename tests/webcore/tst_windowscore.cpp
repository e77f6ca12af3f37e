/*
 * Drives the module's exported C functions in process, as the page would, and compares the JSON,
 * SVG and text they return with literals. The exports work on one shared figure record and one
 * shared input buffer, both of which outlive a test. So each test first resets the record through
 * startWith or fills the buffer through putInput, and can then run in any order. Colours go in as
 * 0xRRGGBB but are stored as 0x00BBGGRR, which is why the expected values look reversed.
 */
#include "form1core.h"

#include "testregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

// The module's exports for the page's other windows, as the page calls them.
extern "C" {
// Declared by hand with C linkage, so the linker matches these by name alone: a changed parameter
// list in a definition has to be repeated here.
const char* colourOptions_open();
const char* colourOptions_pick(int index, int rgb);
void colourOptions_ok();
// Resizes the input buffer to exactly `size` bytes and replaces what it held; the next call may
// move the buffer, so the pointer is good for one write.
char* page_input(int size);
const char* document_missing();
int document_content();
const char* document_tooLarge();
const char* document_text();
const char* baseFigure_svg();
}

namespace {

// The sector count follows the start values so that the requested one stands, and SetColors comes
// last because the drawing colours depend on the count.
void startWith(int sectors)
{
    FigureSettings& s = figureSettings();
    s.assignStartValues();
    s.setSectorCount(std::int16_t(sectors));
    s.SetColors();
}

// The colour the options' button at `index` shows, as the page reads it.
QString buttonColour(const char* shown, int index)
{
    // Malformed JSON or a missing entry gives an empty string here, so a bad answer fails the
    // comparison instead of stopping the run.
    return QJsonDocument::fromJson(QByteArray(shown))["buttons"][index]["colour"].toString();
}

// "ＯＫ" of the colour options with these four working colours (0xRRGGBB), as the page gives them.
void okWith(int upperLine, int upperFill, int lowerLine, int lowerFill)
{
    colourOptions_open();
    int index = 0;
    // Picks go in button order: 0 upper line, 1 upper fill, 2 lower line, 3 lower fill.
    for (const int rgb : { upperLine, upperFill, lowerLine, lowerFill })
        colourOptions_pick(index++, rgb);
    colourOptions_ok();
}

void putInput(const QByteArray& bytes)
{
    // The buffer is sized in the same expression that copies, so it holds these bytes and no
    // remainder of a longer earlier input.
    std::copy(bytes.begin(), bytes.end(), page_input(int(bytes.size())));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after.
class WindowsCoreTest : public QObject {
    Q_OBJECT

private slots:
    // The start colours as the page writes them (0xRRGGBB): black outlines, red and light blue.
    void chosenColoursAsThePageWritesThem()
    {
        startWith(3);
        // Copied into a QByteArray so that all four checks read the same answer, whatever later
        // calls do with the returned pointer.
        const QByteArray shown = colourOptions_open();
        QCOMPARE(buttonColour(shown, 0), QString("#000000"));
        QCOMPARE(buttonColour(shown, 1), QString("#ff0000"));
        QCOMPARE(buttonColour(shown, 2), QString("#000000"));
        QCOMPARE(buttonColour(shown, 3), QString("#8080ff"));
        // Red is the low byte: 0x12, 0x34 and 0x56 read from the low end give #123456. Writing the
        // record directly also shows that opening the options reads it afresh.
        figureSettings().ChosenLowerLine = 0x563412; // 0x00BBGGRR
        QCOMPARE(buttonColour(colourOptions_open(), 2), QString("#123456"));
    }

    void okSetsTheChosenAndTheDrawingColours_data()
    {
        QTest::addColumn<int>("sectors");
        QTest::addColumn<Colour>("upperLine");
        QTest::addColumn<Colour>("upperFill");
        QTest::addColumn<Colour>("lowerLine");
        QTest::addColumn<Colour>("lowerFill");
        // The literals are cast because Qt Test matches a value's type with its column's at run
        // time, and a plain int is not a Colour.
        QTest::newRow("N=10 as chosen") << 10 << Colour(0x332211) << Colour(0x665544) << Colour(0x998877)
                                        << Colour(0xCCBBAA);
        // With 100 sectors the outlines are drawn in the chosen fill colours and the fills turn
        // black, so the chosen line colours 0x332211 and 0x998877 appear in no drawing colour.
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
        okWith(0x112233, 0x445566, 0x778899, 0xAABBCC);
        const FigureSettings& s = figureSettings();
        // The chosen colours come out the same in both rows; only the drawing colours below vary
        // with the sector count.
        QCOMPARE(s.ChosenUpperLine, Colour(0x332211));
        QCOMPARE(s.ChosenUpperFill, Colour(0x665544));
        QCOMPARE(s.ChosenLowerLine, Colour(0x998877));
        QCOMPARE(s.ChosenLowerFill, Colour(0xCCBBAA));
        QCOMPARE(s.UpperLine, upperLine);
        QCOMPARE(s.UpperFill, upperFill);
        QCOMPARE(s.LowerLine, lowerLine);
        QCOMPARE(s.LowerFill, lowerFill);
        // The button shows the chosen colour, not the drawing one: at N=100 UpperFill is black,
        // yet button 1 still reads #445566.
        QCOMPARE(buttonColour(colourOptions_open(), 1), QString("#445566"));
    }

    // The base figure: centre 4000, 3500, radius 3000 twips, black outlines, no fill, whatever
    // the colours; the first sector's pie, then every sector's; 7015 x 6515 twips in all.
    void baseFigureSvg_data()
    {
        QTest::addColumn<int>("sectors");
        QTest::addColumn<QString>("paths");
        // N sectors give N+1 paths; the second is open, without its first radius or a closing Z.
        // Each path has two arcs meeting at the sector's middle: for the first sector that is 60
        // degrees, so x = 4000 + 1500 = 5500 and y = 3500 - 2598.08 = 901.92.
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
        // Here the first sector's middle is at 45 degrees, 2121.32 twips from the centre each way,
        // hence 6121.32 1378.68.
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
        // None of these colours is black, so any that reached the base figure would show in the
        // comparison.
        okWith(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00);
        // The extent is centre plus radius plus one 15 twip line: 4000 + 3000 + 15 = 7015, which
        // at 20 twips to the point is 350.75pt.
        QCOMPARE(QString::fromUtf8(baseFigure_svg()),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"350.75pt\" height=\"325.75pt\" viewBox=\"0 0 7015.00 "
            "6515.00\" stroke-width=\"15.00\" stroke-linejoin=\"miter\">\n"
                + paths + "</svg>");
    }

    // A picked colour shows in the swatches at once, named with its colour, but is stored only
    // by "ＯＫ".
    void aPickShowsButStoresNothing()
    {
        startWith(10);
        colourOptions_open();
        const QJsonObject shown = QJsonDocument::fromJson(QByteArray(colourOptions_pick(1, 0x00FF00))).object();
        QCOMPARE(shown["buttons"][1]["colour"].toString(), QString("#00ff00"));
        // Button 1 is the upper fill, but this swatch stands for the upper outline at 100 sectors
        // or more, where the fill colour is used for the outline.
        QCOMPARE(shown["swatches"][2]["name"].toString(), QString("Label2"));
        QCOMPARE(shown["swatches"][2]["colour"].toString(), QString("#00ff00"));
        QVERIFY(shown["swatches"][2]["accessibleName"].toString().startsWith("100以上の時の上のわく線の色 "));
        // Still the start colour, since colourOptions_ok was not called.
        QCOMPARE(figureSettings().ChosenUpperFill, Colour(Red));
    }

    // The viewers' steps through the page input: the bytes that are text, a refusal, the lines'
    // ends, the message for a missing file.
    void documentSteps()
    {
        // Five bytes, of which the three before 0x1A count as text. The literal is split because
        // \x1Ab would be read as one longer hex escape.
        putInput(QByteArray("a\r\n\x1A"
                            "b"));
        QCOMPARE(document_content(), 3);
        putInput(QByteArray(31001, 'a'));
        QCOMPARE(document_content(), -1);
        QCOMPARE(QString::fromUtf8(document_tooLarge()), QString("ファイルが大きすぎます。終了します。"));
        // A lone \n and a lone \r each become \r\n, and the last line gains an ending it did not
        // have.
        putInput(QByteArray("一\n二\r三"));
        QCOMPARE(QString::fromUtf8(document_text()), QString("一\r\n二\r\n三\r\n"));
        putInput("Sousa.txt");
        QCOMPARE(QString::fromUtf8(document_missing()), QString("ファイル「Sousa.txt」が見つかりません。"));
    }
};

SANSU_TEST(WindowsCoreTest)
#include "tst_windowscore.moc"
