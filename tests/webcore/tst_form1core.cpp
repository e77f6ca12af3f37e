/*
 * Drives the main window through the module's C exports and checks the JSON, text and numbers they
 * give back. The window's state lives in the module and outlasts a test, so tests that work the
 * window call start() first to bring back the start values. The handler rows send their steps
 * through run(), which turns words into calls, and then read the labels with textOf() and the
 * board with form1_describe(). The tests of the key, the design and the zoom depend on their
 * arguments or the page input alone and do without start().
 */
#include "testregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

// The module's exports for the main window and its design, as the page calls them.
extern "C" {
// These declarations are written out by hand, and C linkage carries no parameter types: a
// signature that no longer matches the module's still links, so change both together.
void form1_created();
void form1_activated();
const char* form1_view();
const char* form1_describe();
int form1_startMove();
void form1_moveShown();
int form1_moving();
void form1_toggleMoveMode();
void form1_originalCircle();
void form1_sectorCountChanged(int value);
void form1_speedChanged(int value);
void form1_clearBoard();
void form1_pointerMoved(int buttons, int pen, double x, double y);
// Gives room for size bytes, which the caller fills before the export that reads them.
// form1_keyEndsProgram() has no parameter for the key, so the key has to be written here first.
char* page_input(int size);
int form1_keyEndsProgram(int shift, int ctrl, int alt);
double board_figureCount();
const char* design_json();
double form1_zoom(double width, double height, const char* asked, int length);
}

namespace {

// With 3 sectors the upper half holds the odd one, 2 against 1; the even counts in handlers_data()
// split equally, 10 into 5 and 5.
const QString circleOf3 = "円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）";
const QString rowOf3 = "3 等分したおうぎ形を並べかえた図";

// The main window as the page starts it: created, then active (a move still being shown is
// finished first, as the page does before anything else).
void start()
{
    // The "moving" row of handlers() ends with its move unfinished, so the next row can come here
    // with form1_moving() still 1. Count and mode must come back too: "mode toggled" expects 3
    // right after a row that set 250.
    form1_created();
    if (form1_moving())
        form1_moveShown();
    form1_activated();
}

// One step as the page forwards it: "command1", "hscroll1 10", "write 1 6000 3000" …
void run(const QString& step)
{
    // The name is word 0 and its arguments follow, so "write 1 6000 3000" gives buttons 1, x 6000,
    // y 3000.
    const QStringList words = step.split(' ');
    const QString& name = words[0];
    // Looks a word up only when a branch asks for it, so steps without arguments are fine. A step
    // that takes arguments must bring them all, as the index is not checked; a word that is no
    // number counts as 0.
    const auto number = [&](int i) { return words[i].toInt(); };
    if (name == "command1")
        form1_startMove();
    else if (name == "moveShown")
        form1_moveShown();
    else if (name == "command2")
        form1_toggleMoveMode();
    else if (name == "command3")
        form1_originalCircle();
    else if (name == "hscroll1")
        form1_sectorCountChanged(number(1));
    else if (name == "clear")
        form1_clearBoard();
    else if (name == "write")
        form1_pointerMoved(number(1), 0, number(2), number(3));
    else
        QFAIL(qPrintable("unknown step " + step));
}

// What the page shows of the window: a label's text, a scroll bar's value.
QString textOf(const char* label)
{
    // QByteArray copies the module's text before it is parsed. A name the view lacks gives an
    // empty string, not an error, so a misspelt label shows up as a failed comparison.
    return QJsonDocument::fromJson(QByteArray(form1_view()))["texts"][label].toString();
}

// A name the view lacks reads as 0, the same as a bar standing at 0; an expected value other than
// 0 is what proves the name was found.
int valueOf(const char* scrollBar)
{
    return QJsonDocument::fromJson(QByteArray(form1_view()))["values"][scrollBar].toInt();
}

// Gives an empty object when no window has the name; lookups in it yield empty values, so the
// caller's comparisons fail without a crash.
QJsonObject windowOf(const QJsonDocument& design, const QString& name)
{
    for (const auto w : design.object()["windows"].toArray())
        if (w.toObject()["name"] == name)
            return w.toObject();
    return {};
}

} // namespace

// The page's main window through the module: each handler's export, and what the labels and the
// board's description then say; the design the page builds its windows from; the zoom it shows
// them at.
class Form1CoreTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first, on the fresh module: creation sets the start values and draws nothing.
    void createdShowsTheStartValues()
    {
        form1_created();
        QCOMPARE(valueOf("HScroll1"), 3);
        QCOMPARE(valueOf("HScroll2"), 10000);
        QCOMPARE(textOf("Label1"), QString("3"));
        QCOMPARE(textOf("Label3"), QString("通常移動"));
        // Creation alone leaves the board empty. The circle comes with form1_activated(), which
        // start() calls: the "active" row has it without a single step.
        QCOMPARE(QString::fromUtf8(form1_describe()), QString("何も書かれていない黒板"));
        QCOMPARE(form1_moving(), 0);
    }

    void handlers_data()
    {
        // Each row lists the steps to run after start(), then the two label texts, the board's
        // description and form1_moving() expected at the end.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("modeText");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("moving");
        QTest::newRow("active") << QStringList {} << "3"
                                << "通常移動" << circleOf3 << 0;
        QTest::newRow("10 sectors") << QStringList { "hscroll1 10" } << "10"
                                    << "通常移動"
                                    << "円を 10 等分した図（上半分 5 こ 赤、下半分 5 こ 水色）" << 0;
        // At 250 the description speaks of outlines (わく線) where the row with 10 names plain
        // colours; the halves are still counted, 125 and 125.
        QTest::newRow("250 sectors, outlines only")
            << QStringList { "hscroll1 250" } << "250"
            << "通常移動"
            << "円を 250 等分した図（上半分 125 こ 赤のわく線、下半分 125 こ 水色のわく線）" << 0;
        QTest::newRow("mode toggled") << QStringList { "command2" } << "3"
                                      << "簡易移動" << circleOf3 << 0;
        QTest::newRow("mode toggled back") << QStringList { "command2", "command2" } << "3"
                                           << "通常移動" << circleOf3 << 0;
        // No "moveShown" follows, so the move stays open: the description says so and
        // form1_moving() is 1.
        QTest::newRow("moving") << QStringList { "command1" } << "3"
                                << "通常移動"
                                << "並べかえの途中" << 1;
        QTest::newRow("move shown") << QStringList { "command1", "moveShown" } << "3"
                                    << "通常移動" << rowOf3 << 0;
        // The mode is switched before the move starts. The finished row is described as in the
        // normal mode, and only the mode label tells the two apart.
        QTest::newRow("simple move shown") << QStringList { "command2", "command1", "moveShown" } << "3"
                                           << "簡易移動" << rowOf3 << 0;
        // The circle is added to the row already there, so the description names both, joined by
        // "と、".
        QTest::newRow("the circle over the row") << QStringList { "command1", "moveShown", "command3" } << "3"
                                                 << "通常移動" << rowOf3 + "と、" + circleOf3 << 0;
        QTest::newRow("cleared") << QStringList { "clear" } << "3"
                                 << "通常移動"
                                 << "何も書かれていない黒板" << 0;
        QTest::newRow("cleared after a move") << QStringList { "command1", "moveShown", "clear" } << "3"
                                              << "通常移動"
                                              << "何も書かれていない黒板" << 0;
        QTest::newRow("written on") << QStringList { "write 1 6000 3000" } << "3"
                                    << "通常移動" << circleOf3 + "、白い点の書きこみあり" << 0;
        QTest::newRow("written on a cleared board") << QStringList { "clear", "write 1 6000 3000" } << "3"
                                                    << "通常移動"
                                                    << "白い点の書きこみがある黒板" << 0;
        // Same point as in the rows above, but with buttons 2 in place of 1: the description must
        // stay that of the untouched circle.
        QTest::newRow("the right button writes nothing") << QStringList { "write 2 6000 3000" } << "3"
                                                         << "通常移動" << circleOf3 << 0;
        QTest::newRow("a new count wipes the writing") << QStringList { "write 1 6000 3000", "hscroll1 4" } << "4"
                                                       << "通常移動"
                                                       << "円を 4 等分した図（上半分 2 こ 赤、下半分 2 こ 水色）" << 0;
    }

    void handlers()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, countText);
        QFETCH(QString, modeText);
        QFETCH(QString, description);
        QFETCH(int, moving);
        start();
        // A QFAIL inside run() returns from run() only, so after an unknown step the remaining
        // steps and the comparisons below still execute.
        for (const QString& step : steps)
            run(step);
        QCOMPARE(textOf("Label1"), countText);
        QCOMPARE(textOf("Label3"), modeText);
        QCOMPARE(QString::fromUtf8(form1_describe()), description);
        QCOMPARE(form1_moving(), moving);
    }

    // "スタート" records the whole move at once; pressed again while it is being shown, it
    // records nothing more.
    void aMoveIsRecordedOnce()
    {
        start();
        // Taken after start(), since activating the window already draws the circle and those
        // figures must not count as part of the move.
        const double before = board_figureCount();
        QCOMPARE(form1_startMove(), 1);
        const double recorded = board_figureCount();
        QVERIFY2(recorded > before, qPrintable(QString("%1 figures after %2").arg(recorded).arg(before)));
        // The return value tells whether a move began: 1 above, 0 here. The refused call must also
        // leave the count alone and the first move still open until form1_moveShown().
        QCOMPARE(form1_startMove(), 0);
        QCOMPARE(board_figureCount(), recorded);
        QCOMPARE(form1_moving(), 1);
        form1_moveShown();
        QCOMPARE(form1_moving(), 0);
    }

    // Sets both ends of the range that designJson() finds for HScroll2, 0 and 30000, and expects
    // each back unchanged.
    void speed()
    {
        start();
        form1_speedChanged(0);
        QCOMPARE(valueOf("HScroll2"), 0);
        form1_speedChanged(30000);
        QCOMPARE(valueOf("HScroll2"), 30000);
    }

    // The key by the name the browser gives it, written into the page input, and the
    // modifiers held: 1 Shift, 2 Ctrl, 4 Alt.
    void endsProgram_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("ends");
        QTest::newRow("Shift+F2") << QByteArray("F2") << 1 << 1;
        // The modifiers add up: 3 is Shift 1 plus Ctrl 2, and 5 in the next row is Shift 1 plus
        // Alt 4. Extra modifiers do not matter as long as Shift is among them.
        QTest::newRow("Ctrl+Shift+F2") << QByteArray("F2") << 3 << 1;
        QTest::newRow("Alt+Shift+F2") << QByteArray("F2") << 5 << 1;
        QTest::newRow("F2") << QByteArray("F2") << 0 << 0;
        QTest::newRow("Ctrl+F2") << QByteArray("F2") << 2 << 0;
        QTest::newRow("Shift+F3") << QByteArray("F3") << 1 << 0;
        QTest::newRow("Shift+F1") << QByteArray("F1") << 1 << 0;
    }

    void endsProgram()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, held);
        QFETCH(int, ends);
        // Only the key's own bytes are copied, with no terminating zero; the length goes to the
        // module through page_input().
        std::copy(key.begin(), key.end(), page_input(int(key.size())));
        // Each argument is zero or not, and not always 1: held 5 passes 1, 0 and 4.
        QCOMPARE(form1_keyEndsProgram(held & 1, held & 2, held & 4), ends);
    }

    // The design as the page receives it: Form1's controls in their order, a few rectangles,
    // a scroll bar's range and steps, the keyboard order.
    void designJson()
    {
        QJsonParseError error;
        const QJsonDocument design = QJsonDocument::fromJson(QByteArray(design_json()), &error);
        // Checked first because a failed parse gives a null document, in which each lookup below
        // would just come out empty.
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(design.object()["messageTitle"].toString(), QString("算数図解"));
        QCOMPARE(design.object()["printFailed"].toString(), QString("印刷できませんでした。"));
        QCOMPARE(design.object()["baseFigureJob"].toString(), QString("元図"));
        const QJsonObject form1 = windowOf(design, "Form1");
        QStringList names;
        QJsonObject controls;
        // The list keeps the controls in the design's order, which a QJsonObject, sorted by key,
        // would lose; the object serves to find a control by name.
        for (const auto c : form1["controls"].toArray()) {
            names << c.toObject()["name"].toString();
            controls[names.last()] = c;
        }
        // The parentheses round the braced list keep the preprocessor from taking its commas for
        // more macro arguments.
        QCOMPARE(names,
            (QStringList { "Command1", "Command3", "Label2", "Label1", "HScroll1", "Label3", "Command2", "Label19",
                "Label21", "HScroll2", "Label22", "board" }));
        QCOMPARE(controls["Command1"].toObject()["rect"].toArray(), (QJsonArray { 240, 120, 1095, 495 }));
        QCOMPARE(controls["Command1"].toObject()["text"].toString(), QString("スタート"));
        QCOMPARE(controls["Label3"].toObject()["rect"].toArray(), (QJsonArray { 4800, 120, 975, 255 }));
        const QJsonObject speed = controls["HScroll2"].toObject();
        QCOMPARE(speed["rect"].toArray(), (QJsonArray { 7200, 480, 1575, 270 }));
        QCOMPARE(speed["range"].toArray(), (QJsonArray { 0, 30000, 1, 1 }));
        // The keyboard order is a list of its own: the scroll bars come before the buttons, unlike
        // in the controls above, and labels and board are absent.
        QCOMPARE(form1["keyboardOrder"].toArray(),
            (QJsonArray { "HScroll1", "HScroll2", "Command1", "Command2", "Command3" }));
        QCOMPARE(windowOf(design, "Sousa")["fileName"].toString(), QString("Sousa.txt"));
    }

    // The address's ?scale=F as the page hands it over, its bytes as they stand: a factor the
    // desktop's --scale= takes pins the zoom, anything else fits the viewport.
    void zoomPinnedOrFitted_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<double>("zoom");
        // The fitted values agree with the smaller of width / 640 and height / 480: here 3 and
        // 2.25 give 2.25, and for 390 x 844 the width decides, 390 / 640 = 0.609375.
        QTest::newRow("1920 x 1080, no scale") << 1920.0 << 1080.0 << QByteArray() << 2.25;
        QTest::newRow("390 x 844, no scale") << 390.0 << 844.0 << QByteArray() << 0.609375;
        QTest::newRow("1920 x 1080, scale=1") << 1920.0 << 1080.0 << QByteArray("1") << 1.0;
        // A pinned zoom holds even where it exceeds the fit, here 1.5 against 0.609375.
        QTest::newRow("390 x 844, scale=1.5") << 390.0 << 844.0 << QByteArray("1.5") << 1.5;
        QTest::newRow("1920 x 1080, scale=4") << 1920.0 << 1080.0 << QByteArray("4") << 4.0;
        QTest::newRow("1920 x 1080, scale=fit") << 1920.0 << 1080.0 << QByteArray("fit") << 2.25;
        QTest::newRow("1920 x 1080, scale=-2") << 1920.0 << 1080.0 << QByteArray("-2") << 2.25;
        QTest::newRow("1920 x 1080, scale=0x10") << 1920.0 << 1080.0 << QByteArray("0x10") << 2.25;
        // A plain number can still be refused for its size: 4 is taken, 1000 falls back to the
        // fit.
        QTest::newRow("1920 x 1080, scale=1000") << 1920.0 << 1080.0 << QByteArray("1000") << 2.25;
        // The octal escape ends after three digits, so the bytes are '1', zero, '2'. The explicit
        // 3 keeps QByteArray from stopping at the zero, and a reader that stopped there would pin
        // the zoom at 1.
        QTest::newRow("1920 x 1080, a zero inside") << 1920.0 << 1080.0 << QByteArray("1\0002", 3) << 2.25;
    }
    void zoomPinnedOrFitted()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QByteArray, asked);
        QFETCH(double, zoom);
        // The length travels beside the pointer so that a zero byte stays part of the text; a
        // length of 0 stands for no scale asked.
        QCOMPARE(form1_zoom(width, height, asked.constData(), int(asked.size())), zoom);
    }
};

SANSU_TEST(Form1CoreTest)
#include "tst_form1core.moc"
