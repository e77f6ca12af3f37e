/*
 * Checks the Japanese sentences that put the state of the blackboard, a colour and a scroll bar's
 * value into words. Each test is a table of rows run through one comparison, and the functions
 * under test take plain values, so no window is needed. The expected texts are compared in full,
 * so any change of wording has to be made here too.
 */
#include "figure/boarddescription.h"

#include "testregistry.h"

#include <QTest>

// Lets the enum travel through QTest's data table, which stores its cells as QVariant.
Q_DECLARE_METATYPE(BoardScene)

class BoardDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    // The values of a row follow the order of the columns: scene, N, the two outline colours, the
    // two fill colours, writing, text. The four colours share one type, so swapped ones would
    // compile and only show in the sentence.
    void describesTheBoard_data()
    {
        QTest::addColumn<BoardScene>("scene");
        QTest::addColumn<int>("n");
        QTest::addColumn<Colour>("upperLine");
        QTest::addColumn<Colour>("lowerLine");
        QTest::addColumn<Colour>("upperFill");
        QTest::addColumn<Colour>("lowerFill");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("expected");
        const auto circle = BoardScene::DividedCircle;
        // With an odd N the upper half has the extra sector: those of N = 3 start at 0, 120 and
        // 240 degrees, and two of them start below 180.
        QTest::newRow("start-up N=3, odd halves") << circle << 3 << Black << Black << Red << LightBlue << false
                                                  << "円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）";
        QTest::newRow("N=10") << circle << 10 << Black << Black << Red << LightBlue << false
                              << "円を 10 等分した図（上半分 5 こ 赤、下半分 5 こ 水色）";
        // Black fills do not show on the board, so the sentence names the outline colours instead
        // and says that they are outlines.
        QTest::newRow("N=120 outlines in the fill colours, black fills")
            << circle << 120 << Red << LightBlue << Black << Black << false
            << "円を 120 等分した図（上半分 60 こ 赤のわく線、下半分 60 こ 水色のわく線）";
        // Yellow matches a named colour exactly; (0, 128, 64) does not and is described as close
        // to green.
        QTest::newRow("colours from the picker")
            << circle << 4 << Black << Black << colourFromRgb(255, 255, 0) << colourFromRgb(0, 128, 64) << false
            << "円を 4 等分した図（上半分 2 こ 黄色、下半分 2 こ 緑に近い色）";
        // With outline and fill both black there is no visible colour to fall back on, and the
        // fill is named without mention of an outline.
        QTest::newRow("black on black") << circle << 4 << Black << Black << Black << Black << false
                                        << "円を 4 等分した図（上半分 2 こ 黒、下半分 2 こ 黒）";
        QTest::newRow("circle with writing")
            << circle << 3 << Black << Black << Red << LightBlue << true
            << "円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）、白い点の書きこみあり";
        // During the move neither N nor the colours are mentioned, although the row supplies them.
        QTest::newRow("moving") << BoardScene::Moving << 10 << Black << Black << Red << LightBlue << false
                                << "並べかえの途中";
        QTest::newRow("rearranged") << BoardScene::Rearranged << 10 << Black << Black << Red << LightBlue << false
                                    << "10 等分したおうぎ形を並べかえた図";
        QTest::newRow("row and the circle beside it")
            << BoardScene::RearrangedAndCircle << 10 << Black << Black << Red << LightBlue << false
            << "10 等分したおうぎ形を並べかえた図と、円を 10 等分した図（上半分 5 こ 赤、下半分 5 こ 水色）";
        // On an empty board N and the colours have no effect; writing replaces the sentence here,
        // whereas for the circle it is added at the end.
        QTest::newRow("cleared") << BoardScene::Empty << 10 << Black << Black << Red << LightBlue << false
                                 << "何も書かれていない黒板";
        QTest::newRow("cleared, then written on")
            << BoardScene::Empty << 10 << Black << Black << Red << LightBlue << true << "白い点の書きこみがある黒板";
    }

    void describesTheBoard()
    {
        QFETCH(BoardScene, scene);
        QFETCH(int, n);
        QFETCH(Colour, upperLine);
        QFETCH(Colour, lowerLine);
        QFETCH(Colour, upperFill);
        QFETCH(Colour, lowerFill);
        QFETCH(bool, writing);
        QFETCH(QString, expected);
        // The initialiser is positional, so it relies on the order of BoardContent's fields.
        const BoardContent content { scene, n, upperLine, lowerLine, upperFill, lowerFill, writing };
        QCOMPARE(QString::fromStdString(describeBoard(content)), expected);
    }

    void namesColours_data()
    {
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<QString>("name");
        QTest::newRow("black") << Colour(0x000000) << "黒";
        QTest::newRow("white") << Colour(0xFFFFFF) << "白";
        // Red is in the lowest byte and blue in the highest, the reverse of the usual RRGGBB:
        // 0xFF8080 is red 128, green 128, blue 255.
        QTest::newRow("red 0x0000FF") << Colour(0x0000FF) << "赤";
        QTest::newRow("light blue 0xFF8080") << Colour(0xFF8080) << "水色";
        QTest::newRow("blue 0xFF0000") << Colour(0xFF0000) << "青";
        // A red of 192 is 63 away from full red but 192 from black, so the nearest name is red,
        // with the suffix for an inexact match.
        QTest::newRow("dark red, nearest red") << Colour(0x0000C0) << "赤に近い色";
        QTest::newRow("near white") << Colour(0xF0F0F0) << "白に近い色";
    }

    void namesColours()
    {
        QFETCH(Colour, colour);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(colourName(colour)), name);
    }

    void saysWhatAScrollBarsValueMeans_data()
    {
        QTest::addColumn<bool>("speed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The first column picks the function: false for the number of sectors, true for the
        // speed.
        QTest::newRow("3 sectors") << false << 3 << "3 等分";
        QTest::newRow("250 sectors") << false << 250 << "250 等分";
        // The speed text repeats the ends of the range because the scale runs against expectation:
        // 0 is the fastest and 30000 the slowest.
        QTest::newRow("speed at its start") << true << 10000 << "10000（はやい 0 ～ おそい 30000）";
        QTest::newRow("fastest") << true << 0 << "0（はやい 0 ～ おそい 30000）";
    }

    void saysWhatAScrollBarsValueMeans()
    {
        QFETCH(bool, speed);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(speed ? speedValueText(value) : sectorCountValueText(value)), text);
    }
};

SANSU_TEST(BoardDescriptionTest)
#include "tst_boarddescription.moc"
