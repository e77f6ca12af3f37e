/*
 * Drives the main window's model without a real window and checks what it draws and how it
 * describes the board. The model works on a surface and a pacer that record their calls; Window
 * brings it to the state after start-up, and run turns a step such as "count 4" into a call of a
 * handler. The tests then compare settings, description and the calls recorded from a chosen index
 * on, often as the short text that drawn makes of them. A move takes three calls in order,
 * beginMove, runMove and moveShown, and some tests look at the board between them.
 */
#include "model/form1model.h"

#include "animation/moves.h"
#include "recordingpacer.h"
#include "recordingsurface.h"
#include "testregistry.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Six hex digits of the colour as the number holds it, with red in the lowest byte: red reads
// 0000ff, the light blue of the lower half ff8080 and yellow 00ffff.
QString hex(Colour c)
{
    return QString::number(c, 16).rightJustified(6, u'0');
}

// The calls since `from`, one word each, a run of pies counted: "clear; style solid; pie×3".
QString drawn(const RecordingSurface& surface, std::size_t from)
{
    // Only the number of pies in a run reaches the text, not their centres or angles;
    // dimensionArcs compares those for the marks. Coordinates go through arg with its default of
    // six significant digits, so 4327.962 reads 4327.96.
    QStringList words;
    int pies = 0;
    auto endPies = [&] {
        if (pies)
            words << QString("pie×%1").arg(pies);
        pies = 0;
    };
    for (std::size_t i = from; i < surface.calls.size(); ++i) {
        const RecordingSurface::Call& c = surface.calls[i];
        if (c.kind == RecordingSurface::Kind::Pie) {
            ++pies;
            continue;
        }
        // Closes the run of pies before the other call is written, which keeps the words in the
        // order of drawing.
        endPies();
        switch (c.kind) {
        case RecordingSurface::Kind::Clear:
            words << "clear";
            break;
        case RecordingSurface::Kind::FillStyle:
            words << (c.style == FillStyle::Solid ? "style solid" : "style transparent");
            break;
        case RecordingSurface::Kind::FillColour:
            words << "fill " + hex(c.fill);
            break;
        case RecordingSurface::Kind::Circle:
            words << QString("circle %1,%2 r%3 %4").arg(c.x).arg(c.y).arg(c.radius).arg(hex(c.outline));
            break;
        case RecordingSurface::Kind::Segment:
            words << QString("segment %1,%2 %3,%4 %5").arg(c.x).arg(c.y).arg(c.x2).arg(c.y2).arg(hex(c.outline));
            break;
        case RecordingSurface::Kind::Text:
            words << QString("text %1,%2 %3×%4 %5 %6 %7")
                         .arg(c.box.left)
                         .arg(c.box.top)
                         .arg(c.box.width)
                         .arg(c.box.height)
                         .arg(c.size)
                         .arg(hex(c.outline))
                         .arg(QString::fromStdString(c.text));
            break;
        case RecordingSurface::Kind::Pie:
            break;
        }
    }
    // A run that lasts to the final call has no later call to close it; without this the last pies
    // of a circle would be missing from the text.
    endPies();
    return words.join("; ");
}

// The main window as the title screen leaves it: start values, created, shown once.
struct Window {
    Window()
    {
        // The settings need their values before the handlers draw from them: the first circle has
        // the 3 sectors assigned here.
        settings.assignStartValues();
        model.created();
        model.activated();
    }

    // One handler by its name: "count 4", "speed 0", "write 1 300 400", "toggle", "circle",
    // "clear", "activate", "start" (the move run and shown).
    void run(const QString& step)
    {
        // The words after the name become the handler's arguments, so a step has to give as many
        // as its branch reads: one for count and speed, three for write.
        const QStringList w = step.split(' ');
        if (w[0] == "count")
            model.sectorCountChanged(w[1].toInt());
        else if (w[0] == "speed")
            model.speedChanged(w[1].toInt());
        else if (w[0] == "write")
            model.write(w[1].toInt(), w[2].toDouble(), w[3].toDouble());
        else if (w[0] == "toggle")
            model.toggleMoveMode();
        else if (w[0] == "circle")
            model.originalCircle();
        else if (w[0] == "clear")
            model.clearBoard();
        else if (w[0] == "activate")
            model.activated();
        else if (w[0] == "dimensions")
            model.toggleDimensions();
        else if (w[0] == "start") {
            // The three phases run back to back, so after this step the move counts as shown and
            // the row's names, if switched on, are drawn. A failed check returns from run alone:
            // the failure is recorded and the calling test goes on.
            QVERIFY(model.beginMove());
            model.runMove(pacer);
            model.moveShown();
        } else
            QFAIL(qPrintable("no such step " + step));
    }

    // The model works on these settings and this board for as long as it lives. Members are built
    // in the order of declaration and destroyed in reverse, so both have to stand before the
    // model.
    FigureSettings settings;
    RecordingSurface board;
    RecordingPacer pacer;
    Form1Model model { settings, board };
};

} // namespace

// Each test that needs a window builds its own, so no drawing or setting passes from one row to
// the next.
class Form1ModelTest : public QObject {
    Q_OBJECT

private slots:
    // What each handler does to the settings, to the board's scene and its description, and what
    // it draws (the calls of the last step).
    void handlers_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("sectorCount");
        QTest::addColumn<int>("delayCount");
        QTest::addColumn<QString>("upperFill");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("lastDrawn");

        // An odd count gives the extra sector to the upper half: 2 and 1 for 3 sectors, 50 and 49
        // for 99.
        const QString circle3 = "円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）";
        // Four pies for three sectors: the upper half draws one more pie than it has sectors, 3
        // for 2 here and 51 for 50 at a count of 100. A circle of N sectors thus takes N + 1 pies.
        const QString draw3 = "style solid; fill 0000ff; pie×3; fill ff8080; pie×1";
        // With no steps the index stays 0, so this row sees the calls since the model was built:
        // created and activated together clear once and draw one circle.
        QTest::newRow("start-up: the circle of 3 on a cleared board") << QStringList {} << 3 << 10000 << "0000ff"
                                                                      << "通常移動" << circle3 << "clear; " + draw3;
        QTest::newRow("count 4: cleared, four quarters")
            << QStringList { "count 4" } << 4 << 10000 << "0000ff"
            << "通常移動"
            << "円を 4 等分した図（上半分 2 こ 赤、下半分 2 こ 水色）"
            << "clear; style solid; fill 0000ff; pie×3; fill ff8080; pie×2";
        // At 100 sectors the colour moves from the fills to the outlines. UpperFill in the
        // settings turns black too, and the next row checks that the chosen colour returns at 99.
        QTest::newRow("count 100: outlines in the fill colours, black fills")
            << QStringList { "count 100" } << 100 << 10000 << "000000"
            << "通常移動"
            << "円を 100 等分した図（上半分 50 こ 赤のわく線、下半分 50 こ 水色のわく線）"
            << "clear; style solid; fill 000000; pie×51; fill 000000; pie×50";
        QTest::newRow("count 99 after 100: the chosen fills again")
            << QStringList { "count 100", "count 99" } << 99 << 10000 << "0000ff"
            << "通常移動"
            << "円を 99 等分した図（上半分 50 こ 赤、下半分 49 こ 水色）"
            << "clear; style solid; fill 0000ff; pie×51; fill ff8080; pie×49";
        QTest::newRow("speed: only the delay, nothing drawn") << QStringList { "speed 0" } << 3 << 0 << "0000ff"
                                                              << "通常移動" << circle3 << "";
        QTest::newRow("mode toggled: nothing drawn") << QStringList { "toggle" } << 3 << 10000 << "0000ff"
                                                     << "簡易移動" << circle3 << "";
        QTest::newRow("mode toggled twice: the normal move again")
            << QStringList { "toggle", "toggle" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3 << "";
        QTest::newRow("clear: the board cleared, nothing redrawn") << QStringList { "clear" } << 3 << 10000 << "0000ff"
                                                                   << "通常移動"
                                                                   << "何も書かれていない黒板"
                                                                   << "clear";
        QTest::newRow("clear after writing: the writing is gone")
            << QStringList { "write 1 300 400", "clear" } << 3 << 10000 << "0000ff"
            << "通常移動"
            << "何も書かれていない黒板"
            << "clear";
        QTest::newRow("original circle: not cleared first") << QStringList { "circle" } << 3 << 10000 << "0000ff"
                                                            << "通常移動" << circle3 << draw3;
        QTest::newRow("original circle after a clear") << QStringList { "clear", "circle" } << 3 << 10000 << "0000ff"
                                                       << "通常移動" << circle3 << draw3;
        // A circle drawn after a move joins the row in the description instead of replacing it,
        // and the row below shows that a second one is not listed twice.
        QTest::newRow("original circle beside the row") << QStringList { "start", "circle" } << 3 << 10000 << "0000ff"
                                                        << "通常移動"
                                                        << "3 等分したおうぎ形を並べかえた図と、" + circle3 << draw3;
        QTest::newRow("original circle twice beside the row")
            << QStringList { "start", "circle", "circle" } << 3 << 10000 << "0000ff"
            << "通常移動"
            << "3 等分したおうぎ形を並べかえた図と、" + circle3 << draw3;
        QTest::newRow("the row stands after a move, a mode change draws nothing")
            << QStringList { "start", "toggle" } << 3 << 10000 << "0000ff"
            << "簡易移動"
            << "3 等分したおうぎ形を並べかえた図"
            << "";
        QTest::newRow("a count change clears the row") << QStringList { "start", "count 4" } << 4 << 10000 << "0000ff"
                                                       << "通常移動"
                                                       << "円を 4 等分した図（上半分 2 こ 赤、下半分 2 こ 水色）"
                                                       << "clear; style solid; fill 0000ff; pie×3; fill ff8080; pie×2";
        QTest::newRow("activation after a clear: the circle afresh")
            << QStringList { "clear", "activate" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3 << "clear; " + draw3;
        QTest::newRow("left button: a white dot of radius 50")
            << QStringList { "write 1 300 400" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3 + "、白い点の書きこみあり"
            << "fill ffffff; circle 300,400 r50 ffffff";
        // The position 310.5 checks that fractions are kept. Black on the black board rubs out, so
        // the description gains no mention of writing.
        QTest::newRow("right button: a black dot of radius 60")
            << QStringList { "write 2 310.5 420" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3 << "fill 000000; circle 310.5,420 r60 000000";
        // The buttons form a mask: 1 left, 2 right, 4 middle. The model reacts to exactly 1 or
        // exactly 2, so 3, which contains both bits, must not pass for either.
        QTest::newRow("both buttons: nothing") << QStringList { "write 3 300 400" } << 3 << 10000 << "0000ff"
                                               << "通常移動" << circle3 << "";
        QTest::newRow("middle button: nothing") << QStringList { "write 4 300 400" } << 3 << 10000 << "0000ff"
                                                << "通常移動" << circle3 << "";
        QTest::newRow("no button: nothing") << QStringList { "write 0 300 400" } << 3 << 10000 << "0000ff"
                                            << "通常移動" << circle3 << "";
        QTest::newRow("writing on a cleared board")
            << QStringList { "clear", "write 1 300 400" } << 3 << 10000 << "0000ff"
            << "通常移動"
            << "白い点の書きこみがある黒板"
            << "fill ffffff; circle 300,400 r50 ffffff";
        QTest::newRow("writing stays when the original circle is drawn over it")
            << QStringList { "write 1 300 400", "circle" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3 + "、白い点の書きこみあり" << draw3;
        const QString named = "、半径と円周の半分にしるし";
        // The centre is 1800,3500 and the radius 1500, so the radius line ends at x = 3300 and its
        // label starts 45 further right. The two pies are the arcs outside the upper half. The
        // upper label is 1260 wide from 1170, which puts its middle at 1800, right above the
        // centre.
        const QString circleNames
            = "segment 1800,3500 3300,3500 80ff80; pie×2; text 3345,3650 540×300 240 80ff80 半径; "
              "text 1170,1580 1260×300 240 00ffff 円周の半分";
        QTest::newRow("dimensions on the circle: its radius and its upper half named")
            << QStringList { "dimensions" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3 + named << circleNames;
        // Names are taken off by repeating their calls in black, the colour of the board. The
        // radius line lies on the circle itself, so its black copy would leave a gap there if the
        // circle were not drawn again.
        QTest::newRow("dimensions off again: drawn in black, the circle drawn over them")
            << QStringList { "dimensions", "dimensions" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3
            << "segment 1800,3500 3300,3500 000000; pie×2; text 3345,3650 540×300 240 000000 半径; "
               "text 1170,1580 1260×300 240 000000 円周の半分; "
                + draw3;
        // The height arrow stands at x = 4327.96, 75 left of the row's end at 4402.96, and runs
        // from 2000 to 3500, one radius. Each stroke of an arrow head is 90 long at 30 degrees: 90
        // × sin 30 = 45 across and 90 × cos 30 = 77.94 along. The length runs from 4402.96 to
        // 9599.04, and its label, 1260 wide from 6371, is centred over the middle at 7001.
        const QString rowNames
            = "segment 4327.96,2000 4327.96,3500 80ff80; segment 4327.96,2000 4282.96,2077.94 80ff80; "
              "segment 4327.96,2000 4372.96,2077.94 80ff80; segment 4327.96,3500 4282.96,3422.06 80ff80; "
              "segment 4327.96,3500 4372.96,3422.06 80ff80; segment 4402.96,1790 9599.04,1790 00ffff; "
              "segment 4402.96,1790 4480.9,1835 00ffff; segment 4402.96,1790 4480.9,1745 00ffff; "
              "segment 9599.04,1790 9521.1,1835 00ffff; segment 9599.04,1790 9521.1,1745 00ffff; "
              "pie×4; text 3727.96,2050 540×300 240 80ff80 半径; "
              "text 6371,1430 1260×300 240 00ffff 円周の半分; "
              "text 3000,4415 6540×300 240 ffffff 円の面積 ＝ 半径 × 円周の半分 ＝ 半径 × 半径 × 3.14";
        const QString row3 = "3 等分したおうぎ形を並べかえた図";
        const QString rowNamed = "、たて 半径、よこ 円周の半分、円の面積 ＝ 半径 × 円周の半分 ＝ 半径 × 半径 × 3.14";
        QTest::newRow("dimensions on the row: height, length, the mark and the formula")
            << QStringList { "start", "dimensions" } << 3 << 10000 << "0000ff"
            << "通常移動" << row3 + rowNamed << rowNames;
        // Derived from the row above by turning the three name colours black, so the two
        // expectations cannot drift apart. The copy is needed because replace changes the string
        // it is called on. The marks lie outside the sectors, so here no figure has to be
        // repaired.
        QTest::newRow("dimensions off on the row: drawn in black, nothing over them")
            << QStringList { "start", "dimensions", "dimensions" } << 3 << 10000 << "0000ff"
            << "通常移動" << row3 << QString(rowNames).replace(QRegularExpression("80ff80|00ffff|ffffff"), "000000");
        // Clearing wipes the names with the rest of the board, so no black copies are drawn first.
        QTest::newRow("clear takes the dimensions off with everything")
            << QStringList { "dimensions", "clear" } << 3 << 10000 << "0000ff"
            << "通常移動"
            << "何も書かれていない黒板"
            << "clear";
        QTest::newRow("dimensions on an empty board: nothing to name")
            << QStringList { "clear", "dimensions" } << 3 << 10000 << "0000ff"
            << "通常移動"
            << "何も書かれていない黒板"
            << "";
        // Choosing the count that is already set still clears and draws afresh. The dimensions
        // stay switched on through that, and their calls follow the circle's, so that the radius
        // line lies on top of the sectors.
        QTest::newRow("dimensions stay on for the next circle")
            << QStringList { "dimensions", "count 3" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3 + named << "clear; " + draw3 + "; " + circleNames;
        // The description keeps a fixed order: the figure, then the writing, then the dimensions.
        QTest::newRow("writing stays when the dimensions are put on")
            << QStringList { "write 1 300 400", "dimensions" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3 + "、白い点の書きこみあり" + named << circleNames;
        QTest::newRow("writing is gone with a count change")
            << QStringList { "write 1 300 400", "count 3" } << 3 << 10000 << "0000ff"
            << "通常移動" << circle3 << "clear; " + draw3;
    }

    void handlers()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, sectorCount);
        QFETCH(int, delayCount);
        QFETCH(QString, upperFill);
        QFETCH(QString, mode);
        QFETCH(QString, description);
        QFETCH(QString, lastDrawn);

        Window w;
        std::size_t before = 0;
        for (const QString& step : steps) {
            // Moved up before each step, so that after the loop it marks where the last step began
            // to draw.
            before = w.board.calls.size();
            w.run(step);
        }
        QCOMPARE(w.settings.SectorCount(), sectorCount);
        QCOMPARE(w.settings.DelayCount, delayCount);
        QCOMPARE(hex(w.settings.UpperFill), upperFill);
        QCOMPARE(QString::fromStdString(w.model.moveModeText()), mode);
        QCOMPARE(QString::fromStdString(w.model.sectorCountText()), QString::number(sectorCount));
        QCOMPARE(QString::fromStdString(w.model.description()), description);
        QCOMPARE(drawn(w.board, before), lastDrawn);
    }

    // Dimensions put on before or during a move wait for its end: the move draws what it draws
    // without them, and the row is named once it has been shown.
    void dimensionsWaitForTheMove()
    {
        // A window without dimensions gives the yardstick: the number of calls runMove makes by
        // itself. The index is taken after beginMove, so that anything drawn by that call is left
        // out.
        Window plain;
        plain.model.beginMove();
        const std::size_t plainStart = plain.board.calls.size();
        plain.model.runMove(plain.pacer);
        const std::size_t moveCalls = plain.board.calls.size() - plainStart;

        Window w;
        w.model.toggleDimensions();
        QVERIFY(w.model.beginMove());
        const std::size_t start = w.board.calls.size();
        // Off and on again in the middle of the move: the switch ends where it was, and the
        // unchanged number of calls shows that neither toggle drew.
        w.model.toggleDimensions();
        w.model.toggleDimensions();
        QCOMPARE(w.board.calls.size(), start);
        w.model.runMove(w.pacer);
        QCOMPARE(w.board.calls.size() - start, moveCalls);
        QCOMPARE(QString::fromStdString(w.model.description()), QString("並べかえの途中"));
        w.model.moveShown();
        // The formula is the last of the row's names to be drawn, so finding it at the end shows
        // that moveShown has drawn them.
        QCOMPARE(w.board.calls.back().kind, RecordingSurface::Kind::Text);
        QCOMPARE(QString::fromStdString(w.board.calls.back().text),
            QString("円の面積 ＝ 半径 × 円周の半分 ＝ 半径 × 半径 × 3.14"));
        QCOMPARE(QString::fromStdString(w.model.description()),
            QString(
                "3 等分したおうぎ形を並べかえた図、たて 半径、よこ 円周の半分、円の面積 ＝ 半径 × 円周の半分 ＝ 半径 × "
                "半径 × 3.14"));
    }

    // The marks along the upper arcs of 3 sectors: on the circle two arcs 3 and 4 pixels outside it
    // from sector 0's first radius to sector 1's end; on the row the same outside each upper
    // sector, ending where the two arcs meet at an angle so that no mark reaches the other sector.
    void dimensionArcs()
    {
        // Centres and radii are in twips; the angles are radians, counted anticlockwise from 3
        // o'clock.
        struct Arc {
            double x, y, radius;
            float start, end;
        };
        // Two sectors of 120 degrees end at 240 degrees, 4.18879 radians; the arcs run from 0.001
        // to 4.187787, so they stop about 0.001 short of that. At 15 twips to a pixel, 1545 and
        // 1560 lie 3 and 4 pixels outside the radius of 1500.
        const Arc circle[] = {
            { 1800, 3500, 1545, 0.001f, 4.187787f },
            { 1800, 3500, 1560, 0.001f, 4.187787f },
        };
        // An upper sector spans 30 to 150 degrees, 0.5236 to 2.6180. Each arc keeps its outer end
        // and is cut where it faces the neighbour: the right one at 2.5802599, the left one at
        // 0.5613328, mirror images since they add up to π. The wider pair is cut back a little
        // more, at 2.5757783 and 0.5658144.
        const Arc row[] = {
            { 8300, 3500, 1545, 0.5235983f, 2.5802599f },
            { 5702, 3500, 1545, 0.5613328f, 2.6179917f },
            { 8300, 3500, 1560, 0.5235983f, 2.5757783f },
            { 5702, 3500, 1560, 0.5658144f, 2.6179917f },
        };
        // The circle's, the row's, then (after もとの円) the row's and the circle's again.
        std::vector<Arc> expected(std::begin(circle), std::end(circle));
        expected.insert(expected.end(), std::begin(row), std::end(row));
        expected.insert(expected.end(), std::begin(row), std::end(row));
        expected.insert(expected.end(), std::begin(circle), std::end(circle));
        Window w;
        w.run("dimensions");
        w.run("start");
        w.run("circle");
        std::vector<RecordingSurface::Call> marks;
        // The yellow outline picks out the marks among all pies. Marks being taken off are drawn
        // in black, so a removal does not count as a mark here.
        for (const RecordingSurface::Call& c : w.board.calls)
            if (c.kind == RecordingSurface::Kind::Pie && c.outline == 0x00FFFF)
                marks.push_back(c);
        QCOMPARE(marks.size(), expected.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const Arc& e = expected[i];
            const RecordingSurface::Call& m = marks[i];
            QCOMPARE(m.x, e.x);
            QCOMPARE(m.y, e.y);
            QCOMPARE(m.radius, e.radius);
            // The angles are compared in single precision, about seven digits, hence the
            // tolerance. On a failure the message gives the measured angles with seven decimals,
            // as the tables above write them.
            QVERIFY2(std::abs(m.start - e.start) < 2e-6f && std::abs(m.end - e.end) < 2e-6f,
                qPrintable(QString("mark %1: %2 .. %3").arg(i).arg(m.start, 0, 'f', 7).arg(m.end, 0, 'f', 7)));
        }
    }

    // "もとの円" beside a named row: the row's names come off, the circle is drawn, and both are
    // named again, the formula now below the circle.
    void originalCircleBesideANamedRow()
    {
        Window w;
        w.run("start");
        w.run("dimensions");
        const std::size_t before = w.board.calls.size();
        w.run("circle");
        // The black line shows that the names come off first. That has to happen while the old
        // layout still holds: the formula stood at 4415 beside the row alone and moves once the
        // circle is there.
        QCOMPARE(w.board.calls[before].kind, RecordingSurface::Kind::Segment);
        QCOMPARE(w.board.calls[before].outline, Black);
        std::vector<RecordingSurface::Call> texts;
        for (std::size_t i = before; i < w.board.calls.size(); ++i)
            if (w.board.calls[i].kind == RecordingSurface::Kind::Text && w.board.calls[i].outline != Black)
                texts.push_back(w.board.calls[i]);
        // The row gives three coloured texts, radius, half circumference and formula, and the
        // circle two, radius and half circumference. The formula is therefore the third, texts[2].
        QCOMPARE(texts.size(), std::size_t(5));
        // The circle reaches down to 3500 + 1500 = 5000, and the formula starts 150 below that.
        QCOMPARE(texts[2].box, (TextRect { 3000, 5150, 6540, 300 }));
        QCOMPARE(QString::fromStdString(w.model.description()),
            QString(
                "3 等分したおうぎ形を並べかえた図と、円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）、たて 半径、"
                "よこ 円周の半分、円の面積 ＝ 半径 × 円周の半分 ＝ 半径 × 半径 × 3.14、半径と円周の半分にしるし"));
    }

    // The board reads as moving from the start of a move until it has been shown; a second start
    // meanwhile does nothing.
    void moveInSteps()
    {
        Window w;
        QVERIFY(w.model.beginMove());
        QCOMPARE(QString::fromStdString(w.model.description()), QString("並べかえの途中"));
        QVERIFY(w.model.moving());
        // The refused call must leave the first move intact, since runMove and moveShown below
        // still finish it.
        QVERIFY(!w.model.beginMove());
        w.model.runMove(w.pacer);
        QCOMPARE(QString::fromStdString(w.model.description()), QString("並べかえの途中"));
        w.model.moveShown();
        QVERIFY(!w.model.moving());
        QCOMPARE(QString::fromStdString(w.model.description()), QString("3 等分したおうぎ形を並べかえた図"));
    }

    // "スタート" draws exactly what the mode's move draws, with the same pauses.
    void startRunsTheModesMove_data()
    {
        QTest::addColumn<int>("toggles");
        QTest::addColumn<bool>("simple");
        QTest::newRow("normal") << 0 << false;
        QTest::newRow("simple") << 1 << true;
        QTest::newRow("toggled twice: normal") << 2 << false;
    }

    void startRunsTheModesMove()
    {
        QFETCH(int, toggles);
        QFETCH(bool, simple);
        Window w;
        w.run("count 5");
        w.run("speed 7");
        for (int i = 0; i < toggles; ++i)
            w.run("toggle");
        // Taken before the whole step, so calls made by beginMove or moveShown would show up in
        // the comparison too: with the dimensions off, neither may draw.
        const std::size_t before = w.board.calls.size();
        w.run("start");

        // The expected calls come from the move function itself, run on separate settings that
        // match the window: 5 sectors and a delay of 7.
        FigureSettings settings;
        settings.assignStartValues();
        settings.setSectorCount(5);
        settings.DelayCount = 7;
        RecordingSurface expected;
        RecordingPacer pacer;
        (simple ? RunSimpleMove : RunNormalMove)(settings, expected, pacer);
        QCOMPARE(drawn(w.board, before), drawn(expected, 0));
        QCOMPARE(w.board.calls.size() - before, expected.calls.size());
        // Only the start step uses the window's pacer, so its totals belong to this one move.
        QCOMPARE(w.pacer.totalUnits(), pacer.totalUnits());
        QCOMPARE(w.pacer.pauses.size(), pacer.pauses.size());
    }

    // Shift+F2 ends the program whatever else is held; F2 alone or Shift with another key does not.
    void exitKey_data()
    {
        // The key is a virtual-key code, 0x71 for F2, and shift a mask of 1 for Shift, 2 for Ctrl
        // and 4 for Alt. Ctrl+Shift+F2 gives 3, which contains the 1, and ends the program;
        // Ctrl+F2 gives 2 and does not. A comparison of the whole mask with 1 would miss the first
        // case.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Shift+F2") << 0x71 << 1 << true;
        QTest::newRow("Ctrl+Shift+F2") << 0x71 << 3 << true;
        QTest::newRow("Alt+Shift+F2") << 0x71 << 5 << true;
        QTest::newRow("F2 alone") << 0x71 << 0 << false;
        QTest::newRow("Ctrl+F2") << 0x71 << 2 << false;
        QTest::newRow("Shift+F1") << 0x70 << 1 << false;
        QTest::newRow("Shift+F3") << 0x72 << 1 << false;
    }

    void exitKey()
    {
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(bool, ends);
        // Called on the class without a window, so the answer rests on the key and the mask, not
        // on the state of a board.
        QCOMPARE(Form1Model::endsProgram(key, shift), ends);
    }
};

SANSU_TEST(Form1ModelTest)
#include "tst_form1model.moc"
