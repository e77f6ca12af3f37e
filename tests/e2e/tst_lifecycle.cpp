/*
 * Starts the built program in an X session and watches it from outside, through window properties,
 * screenshots and synthetic keys and clicks. One session serves the whole class, while each test
 * or data row starts the program afresh and cleanup() ends it. Design positions are given in twips
 * and turned into pixels by twips(), and compareWithDesign() holds a screenshot against them.
 * Windows are mapped, framed, focused and painted at their own pace, so checks poll through
 * XSession::waitFor until a state is reached, and a key is sent only once the window meant to get
 * it is active.
 */
#include "screencolour.h"
#include "testregistry.h"
#include "xsession.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {
// The anchors make this a search pattern that a longer title does not match; the dot stands for
// any one character.
const QString mainTitle = "^算数「図解」　byR.Hollin$";

// Takes 15 twips to a pixel and rounds each value on its own, so the right edge follows from the
// rounded left and width. The title window's 885, 1380, 7035, 4470 becomes a rectangle at 59, 92
// of 469 by 298 pixels.
QRect twips(int left, int top, int width, int height)
{
    auto px = [](int t) { return int(std::lround(t / 15.0)); };
    return QRect(px(left), px(top), px(width), px(height));
}

// A window's controls, in twips of its client area.
using Controls = QList<QRect>;

// Compares a window on the screen with its design: the background everywhere except in the
// controls, and something drawn in each control. Returns what differs, empty when it matches.
// A text's glyphs may reach a pixel or two past its box, which then grows to show them.
QString compareWithDesign(const QImage& shot, QRect client, QColor background, const Controls& controls)
{
    QList<QRect> rects;
    // Controls are relative to the client area, the screenshot to the screen, hence the
    // translation. The box at 16, 16 of 153 by 17 pixels grows to 14, 14 of 157 by 21; the
    // intersection keeps the margin inside the window.
    for (QRect c : controls)
        rects << (twips(c.x(), c.y(), c.width(), c.height()).adjusted(-2, -2, 2, 2).translated(client.topLeft())
            & client);
    QList<int> ink(rects.size(), 0);
    int stray = 0;
    // QRect's bottom() and right() are the last row and column inside it, so both loops include
    // them.
    for (int py = client.top(); py <= client.bottom(); ++py)
        for (int px = client.left(); px <= client.right(); ++px) {
            if (nearColour(shot.pixelColor(px, py), background))
                continue;
            bool inside = false;
            // No early exit: where grown boxes overlap, a pixel counts as ink for each of them. It
            // is stray only when no box holds it.
            for (int i = 0; i < rects.size(); ++i)
                if (rects[i].contains(px, py)) {
                    ++ink[i];
                    inside = true;
                }
            stray += !inside;
        }
    QString problems;
    if (stray > 0)
        problems += QString("%1 pixels outside every control; ").arg(stray);
    // Fewer than 20 pixels unlike the background count as blank. The number reported is the
    // control's position in the list, from 0.
    for (int i = 0; i < rects.size(); ++i)
        if (ink[i] < 20)
            problems += QString("control %1 is blank; ").arg(i);
    return problems;
}
} // namespace

// The program's life in a real X server: the borderless title first, then the maximised main
// window, and every way of leaving it.
class LifecycleTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    // Reused by every test. QProcess refuses to start while it is still running, so cleanup() has
    // to end it before the next row.
    QProcess program;

    // The first match, or an empty string when there is none, which the waits take as "not yet".
    QString onlyWindow(const QString& title) const { return x.findWindows(title).value(0); }

    // Left, right, top, bottom as the window manager framed the window.
    QList<int> frameExtents(const QString& id) const
    {
        QList<int> extents;
        // Takes what follows the equals sign, such as "1, 1, 24, 1". Without the property the list
        // stays empty, which means not framed yet and differs from four zeros.
        const QString value = x.property(id, "_NET_FRAME_EXTENTS").section('=', 1);
        for (const QString& n : value.split(',', Qt::SkipEmptyParts))
            extents << n.trimmed().toInt();
        return extents;
    }

    // An unframed window gives an empty list and so is not borderless; wait for the extents before
    // asking.
    bool borderless(const QString& id) const { return frameExtents(id) == QList<int>({ 0, 0, 0, 0 }); }

    // Grows the client area by the frame. With extents 1, 1, 24, 1 the result starts 1 pixel
    // further left and 24 higher, and is 2 wider and 25 taller. Before framing it is a null
    // rectangle, which equals no design position, so a wait goes on.
    QRect outerGeometry(const QString& id) const
    {
        const QList<int> e = frameExtents(id);
        return e.size() == 4 ? x.windowGeometry(id).adjusted(-e[0], -e[2], e[1], e[3]) : QRect();
    }

    // No window is named, so the keys go to whichever has the focus. Wait for active() first.
    void key(const QString& keys) { x.run("xdotool", { "key", keys }); }

    bool active(const QString& id) const
    {
        // xdotool prints the window's number in decimal, so id must be decimal too.
        return QString::fromLatin1(x.run("xdotool", { "getactivewindow" })).trimmed() == id;
    }

    // Red pixels of the divided circle in the board's figure area.
    int circlePixels(const QString& mainId) const
    {
        const QRect window = x.windowGeometry(mainId);
        const QImage shot = x.screenshot();
        int n = 0;
        // Covers 270 rows and 300 columns, starting 80 pixels below the window's top. Callers take
        // 0 as a cleared board and more than 1000 as a drawn circle.
        for (int py = window.top() + 80; py < window.top() + 350 && py < shot.height(); ++py)
            for (int px = window.left(); px < window.left() + 300; ++px)
                n += nearColour(shot.pixelColor(px, py), QColor(255, 0, 0));
        return n;
    }

    QString startAndWaitForMainWindow()
    {
        program.setProcessEnvironment(x.environment());
        program.start(SANSU_EXECUTABLE, {});
        if (!program.waitForStarted())
            return QString();
        QString id;
        // The tests need more than a mapped window: it must be active to receive keys, and the
        // circle must be drawn before a test can see it vanish. The empty id is tested first, so
        // the later queries run only on a window that was found.
        XSession::waitFor([&] {
            id = onlyWindow(mainTitle);
            return !id.isEmpty() && x.property(id, "_NET_WM_STATE").contains("MAXIMIZED_HORZ") && active(id)
                && circlePixels(id) > 1000;
        });
        return id;
    }

private slots:
    void initTestCase() { START_X_SESSION(x); }

    // Qt Test calls this after each data row, also after a failed one, and so ends the program in
    // the rows where it is meant to keep running.
    void cleanup() { XSession::end(program); }

    void cleanupTestCase() { x.stop(); }

    void titleFirstThenMainWindow()
    {
        program.setProcessEnvironment(x.environment());
        program.start(SANSU_EXECUTABLE, {});
        QVERIFY(program.waitForStarted());
        QString title;
        QVERIFY2(XSession::waitFor([&] {
            title = onlyWindow("^タイトル$");
            return !title.isEmpty();
        }),
            "the title screen did not appear");
        // Seeing the title alone proves the order; the main window may appear only later.
        QVERIFY(x.findWindows(mainTitle).isEmpty());
        QVERIFY2(XSession::waitFor([&] { return !frameExtents(title).isEmpty(); }), "the title was never framed");
        QVERIFY2(borderless(title), qPrintable(x.property(title, "_NET_FRAME_EXTENTS")));
        // The window manager may place a window after framing it.
        XSession::waitFor([&] { return x.windowGeometry(title) == twips(885, 1380, 7035, 4470); });
        QCOMPARE(x.windowGeometry(title), twips(885, 1380, 7035, 4470));
        // Point by point: green everywhere but in the five labels and the picture.
        const Controls title2 = { { 240, 240, 2295, 255 }, { 1200, 1200, 4455, 255 }, { 1320, 1800, 4575, 255 },
            { 600, 2280, 1500, 1500 }, { 2520, 3600, 855, 255 }, { 4080, 3600, 1935, 255 } };
        const QRect client = twips(885, 1380, 7035, 4470);
        // Declared outside the lambda because the magenta count below reads the last picture
        // taken, the one that matched the design.
        QImage shot;
        QString differences;
        QVERIFY2(XSession::waitFor([&] {
            shot = x.screenshot();
            differences = compareWithDesign(shot, client, QColor(0, 255, 0), title2);
            return differences.isEmpty();
        }),
            qPrintable(differences));
        // The title text in magenta.
        const QRect label = twips(1200, 1200, 4455, 255).translated(client.topLeft());
        // compareWithDesign() only asks whether something differs from the background, so the
        // text's colour needs its own count.
        int magenta = 0;
        for (int py = label.top(); py <= label.bottom(); ++py)
            for (int px = label.left(); px <= label.right(); ++px)
                magenta += nearColour(shot.pixelColor(px, py), QColor(255, 0, 255));
        QVERIFY(magenta > 100);

        QString main;
        QVERIFY2(XSession::waitFor([&] {
            main = onlyWindow(mainTitle);
            return !main.isEmpty() && x.property(main, "_NET_WM_STATE").contains("MAXIMIZED_VERT");
        }),
            "the maximised main window did not follow");
        // Both windows may be on the screen for a moment, so the title's going is polled as well.
        QVERIFY(XSession::waitFor([&] { return x.findWindows("^タイトル$").isEmpty(); }));
        QVERIFY(program.state() == QProcess::Running);
    }

    // "ends" says whether the process exits, "farewell" whether the Bye window comes before that.
    // Only the confirmed question leads to both; closing the main window ends the program without
    // a farewell.
    void exitPaths_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("farewell");
        QTest::newRow("Ctrl+E, Enter") << "enter" << true << true;
        QTest::newRow("Ctrl+E, ｷｬﾝｾﾙ clicked") << "cancel" << false << false;
        QTest::newRow("Ctrl+E, question closed with Alt+F4") << "close question" << false << false;
        QTest::newRow("main window closed with Alt+F4") << "close main" << true << false;
    }

    void exitPaths()
    {
        QFETCH(QString, way);
        QFETCH(bool, ends);
        QFETCH(bool, farewell);
        const QString main = startAndWaitForMainWindow();
        QVERIFY2(!main.isEmpty(), "the main window did not appear");

        bool questionSeen = false;
        if (way == "close main") {
            key("alt+F4");
        } else {
            // Clear the board first: coming back must draw the circle afresh.
            key("alt+g");
            QVERIFY(XSession::waitFor([&] { return circlePixels(main) == 0; }));
            key("ctrl+e");
            QString question;
            // Focus is needed for the Return or Alt+F4 sent later, the four extents for the frame
            // checks below.
            QVERIFY2(XSession::waitFor([&] {
                question = onlyWindow("^終了$");
                return !question.isEmpty() && active(question) && frameExtents(question).size() == 4;
            }),
                "the exit question did not appear");
            questionSeen = true;
            QVERIFY(x.property(question, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"));
            // The property shows the owner's number in hexadecimal, while main is decimal:
            // 41943044 is looked for as 2800004.
            QVERIFY(x.property(question, "WM_TRANSIENT_FOR").contains(QString::number(main.toULongLong(), 16)));
            QVERIFY(!borderless(question));
            // Motif hints: functions without minimise (0x8) and maximise (0x10), but close (0x20).
            const QStringList motif = x.property(question, "_MOTIF_WM_HINTS").section('=', 1).split(',');
            QCOMPARE(motif.size(), 5);
            // The second of the five fields holds the functions; base 16 accepts the 0x prefix.
            const uint functions = motif[1].trimmed().toUInt(nullptr, 16);
            // The mask also covers 0x1, "all functions", which turns the other bits into
            // exclusions and so must be clear. For example, 0x26 (resize, move, close) gives 0x20
            // and passes, while 0x3e gives 0x38 and fails.
            QCOMPARE(functions & 0x39, 0x20u);
            // Here the design position includes the frame, unlike the borderless windows, whose
            // client area is compared.
            QVERIFY(XSession::waitFor([&] { return outerGeometry(question) == twips(1740, 1350, 3585, 1290); }));
            const Controls syuryo = { { 240, 120, 1575, 255 }, { 360, 600, 1455, 375 }, { 2280, 600, 855, 375 } };
            QString differences;
            QVERIFY2(XSession::waitFor([&] {
                differences
                    = compareWithDesign(x.screenshot(), x.windowGeometry(question), QColor(255, 255, 224), syuryo);
                return differences.isEmpty();
            }),
                qPrintable(differences));
            if (way == "enter") {
                key("Return");
            } else if (way == "cancel") {
                const QRect client = x.windowGeometry(question);
                // The button's centre is 180, 52 within the client area; adding the client's
                // corner gives screen coordinates. --sync holds the click back until the pointer
                // has moved.
                const QPoint at = client.topLeft() + twips(2280, 600, 855, 375).center();
                x.run("xdotool",
                    { "mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1" });
            } else {
                key("alt+F4");
            }
        }

        bool farewellSeen = false;
        if (farewell) {
            QString bye;
            QVERIFY2(XSession::waitFor([&] {
                bye = onlyWindow("^Bye$");
                return !bye.isEmpty() && frameExtents(bye).size() == 4;
            }),
                "the farewell did not appear");
            farewellSeen = true;
            QVERIFY(borderless(bye));
            const QRect client = twips(2310, 3225, 4095, 990);
            XSession::waitFor([&] { return x.windowGeometry(bye) == client; });
            QCOMPARE(x.windowGeometry(bye), client);
            // The system's window background around the one label, once the window has drawn it.
            QString differences;
            QVERIFY2(XSession::waitFor([&] {
                const QImage shot = x.screenshot();
                // The colour depends on the system, so it is sampled 2 pixels in from the corner.
                // The label's grown box starts at 38, 22 and cannot cover that point.
                const QColor background = shot.pixelColor(client.topLeft() + QPoint(2, 2));
                differences = compareWithDesign(shot, client, background, { { 600, 360, 2895, 255 } });
                return differences.isEmpty();
            }),
                qPrintable(differences));
        }
        if (ends) {
            QVERIFY(program.waitForFinished(20000));
            // An exit code means something only after a normal exit, so the status is checked
            // first.
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
            QCOMPARE(questionSeen, way == "enter");
        } else {
            // The board was cleared before the question, so these red pixels can only come from a
            // new drawing.
            QVERIFY2(XSession::waitFor([&] { return x.findWindows("^終了$").isEmpty() && circlePixels(main) > 1000; }),
                "the board did not come back with the circle");
            QVERIFY(program.state() == QProcess::Running);
        }
        QCOMPARE(farewellSeen, farewell);
    }
};

SANSU_TEST(LifecycleTest)
#include "tst_lifecycle.moc"
