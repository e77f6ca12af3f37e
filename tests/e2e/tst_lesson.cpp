#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"
#include "privatecups.h"
#include "screencolour.h"
#include "testregistry.h"
#include "xsession.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

const QString mainTitle = "^算数「図解」　byR.Hollin$";
const QColor lightCyan(128, 255, 255);
const QColor picked(0x12, 0xab, 0x34);
const Colour pickedColour = colourFromRgb(0x12, 0xab, 0x34);

QColor toQColor(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

QString exactly(const QString& title)
{
    return "^" + QRegularExpression::escape(title) + "$";
}

QPoint pixels(double x, double y)
{
    return QPoint(int(std::lround(x / 15.0)), int(std::lround(y / 15.0)));
}

// The centre of a control given in twips (left, top, width, height).
QPoint centreOf(int left, int top, int width, int height)
{
    return pixels(left + width / 2.0, top + height / 2.0);
}

// The settings the lesson has brought the program to, as the test expects them.
FigureSettings lessonSettings(int sectorCount, Colour upperFill = Red)
{
    FigureSettings s;
    s.assignStartValues();
    s.setSectorCount(std::int16_t(sectorCount));
    s.ChosenUpperFill = upperFill;
    s.SetColors();
    return s;
}

} // namespace

// A whole lesson as a teacher gives it, in a real X server with a window manager and a private
// CUPS spooler: driven only through keyboard and mouse, read only from the screen and the
// window properties. Each step waits for what it should bring; a failed step leaves its last
// screenshot as lesson-<step>.png in the build folder, and the steps after it are skipped.
class LessonTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    PrivateCups cups;
    QTemporaryDir home;
    QProcess program;
    QString mainId;
    QPoint origin; // the board's top-left corner on the screen
    QImage shot;
    bool broken = false;
    QString problem;

    QImage screenshot()
    {
        shot = x.screenshot();
        return shot;
    }

    QColor at(QPoint p) const { return shot.valid(p) ? shot.pixelColor(p) : QColor(); }

    // A point of the board given in twips, on the screen.
    QPoint board(double x, double y) const { return origin + pixels(x, y); }

    void key(const QString& keys) { x.run("xdotool", { "key", "--clearmodifiers", keys }); }

    void click(QPoint p)
    {
        x.run("xdotool", { "mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1" });
    }

    bool active(const QString& id) const
    {
        return QString::fromLatin1(x.run("xdotool", { "getactivewindow" })).trimmed() == id;
    }

    // The id of the window once it is there and active; empty when it does not come.
    QString waitForWindow(const QString& pattern)
    {
        QString id;
        const bool came = XSession::waitFor([&] {
            id = x.findWindows(pattern).value(0);
            return !id.isEmpty() && active(id);
        });
        return came ? id : QString();
    }

    bool waitUntilGone(const QString& pattern)
    {
        return XSession::waitFor([&] { return x.findWindows(pattern).isEmpty(); });
    }

    // Light-cyan "等分数" (Label2 at 2280, 120 twips) gives the board's origin on the screen.
    bool findBoard()
    {
        const QRect window = x.windowGeometry(mainId);
        screenshot();
        QRect label;
        for (int py = window.top(); py < window.top() + 150; ++py)
            for (int px = window.left(); px < window.left() + 300; ++px)
                if (nearColour(at(QPoint(px, py)), lightCyan))
                    label |= QRect(px, py, 1, 1);
        if (label.isEmpty())
            return false;
        origin = label.topLeft() - pixels(2280, 120);
        return true;
    }

    // What on the screen differs from the divided circle of these settings; empty when nothing.
    // Below 100 sectors each sector's inside is sampled; from 100 on, the inside near the arc
    // is black and each dividing radius is drawn in its half's outline colour.
    QString circleDiffers(const FigureSettings& s) const
    {
        const int n = s.SectorCount();
        const int h = upperHalfCount(s.SectorCount());
        const float theta = s.SectorAngle();
        auto point = [&](double angle, double r) {
            return board(s.CenterX + r * std::cos(angle), s.CenterY - r * std::sin(angle));
        };
        const double r = n < 100 ? 0.6 * s.Radius : 0.95 * s.Radius;
        for (int i = 0; i < n; ++i) {
            const QPoint inside = point((i + 0.5) * theta, r);
            const QColor fill = toQColor(i < h ? s.UpperFill : s.LowerFill);
            if (!nearColour(at(inside), fill))
                return QString("sector %1 of %2 is %3 at %4,%5, not %6")
                    .arg(i)
                    .arg(n)
                    .arg(at(inside).name(), QString::number(inside.x()), QString::number(inside.y()), fill.name());
            if (i == 0)
                continue; // its first radius lies beside the last sector's closing one
            const QPoint edge = point(i * theta - 0.001, r);
            const QColor line = toQColor(i < h ? s.UpperLine : s.LowerLine);
            bool drawn = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    drawn = drawn || nearColour(at(edge + QPoint(dx, dy)), line);
            if (!drawn)
                return QString("no %1 radius before sector %2 of %3 at %4,%5")
                    .arg(line.name())
                    .arg(i)
                    .arg(n)
                    .arg(edge.x())
                    .arg(edge.y());
        }
        return QString();
    }

    // What differs from the finished row: each sector's inside at its place, pointing up or down.
    QString rowDiffers(const FigureSettings& s) const
    {
        const int n = s.SectorCount();
        const int h = upperHalfCount(s.SectorCount());
        const double depth = 0.6 * s.Radius;
        for (int i = 0; i < n; ++i) {
            const QPoint inside = i < h ? board(UpSectorX(s, i), s.CenterY - depth)
                                        : board(DownSectorX(s, i), s.CenterY - lift(s) + depth);
            const QColor fill = toQColor(i < h ? s.UpperFill : s.LowerFill);
            if (!nearColour(at(inside), fill))
                return QString("placed sector %1 is %2 at %3,%4, not %5")
                    .arg(i)
                    .arg(at(inside).name())
                    .arg(inside.x())
                    .arg(inside.y())
                    .arg(fill.name());
        }
        return QString();
    }

    // The circle's place after a move: black inside, on the radii too.
    QString circlePlaceDiffers(const FigureSettings& s) const
    {
        for (int k = 0; k < 12; ++k)
            for (double r : { 0.3, 0.6, 0.9 }) {
                const double a = (k + 0.5) * M_PI / 6;
                const QPoint p = board(s.CenterX + r * s.Radius * std::cos(a), s.CenterY - r * s.Radius * std::sin(a));
                if (!nearColour(at(p), Qt::black))
                    return QString("the circle's place is %1 at %2,%3").arg(at(p).name()).arg(p.x()).arg(p.y());
            }
        return QString();
    }

    // Waits until the screen shows what `differs` finds nothing wrong with; `problem` keeps its last word.
    bool screenShows(const std::function<QString()>& differs)
    {
        return XSession::waitFor([&] {
            screenshot();
            problem = differs();
            return problem.isEmpty();
        });
    }

    // The left edge of the thumb of HScroll2 (7200, 480, 1575 × 270 twips): the longest light run
    // across the bar; the arrow glyphs break up the light faces of the two buttons.
    int speedThumbLeft() const
    {
        const QPoint left = board(7200, 480 + 135);
        const int width = pixels(1575, 0).x();
        int best = -1, bestLength = 0, run = 0;
        for (int dx = 0; dx < width; ++dx) {
            run = at(left + QPoint(dx, 0)).lightness() >= 240 ? run + 1 : 0;
            if (run > bestLength) {
                bestLength = run;
                best = dx - run + 1;
            }
        }
        return best;
    }

private slots:
    void initTestCase()
    {
        QDir folder(SANSU_BINARY_DIR "/tests/e2e");
        for (const QString& old : folder.entryList({ "lesson-*.png" }, QDir::Files))
            folder.remove(old);
        START_X_SESSION(x);
        QVERIFY2(cups.start(), "the private CUPS spooler did not start");
    }

    void init()
    {
        if (broken)
            QSKIP("an earlier step of the lesson failed");
    }

    void cleanup()
    {
        if (!QTest::currentTestFailed())
            return;
        broken = true;
        QString step = QTest::currentTestFunction();
        if (QTest::currentDataTag())
            step += QString("-") + QString::fromUtf8(QTest::currentDataTag());
        const QString file = SANSU_BINARY_DIR "/tests/e2e/lesson-" + step + ".png";
        (shot.isNull() ? x.screenshot() : shot).save(file);
        qWarning("step %s failed; its screenshot: %s", qPrintable(step), qPrintable(file));
    }

    void cleanupTestCase()
    {
        XSession::end(program);
        x.stop();
    }

    void titleThenMaximisedMainWindow()
    {
        QProcessEnvironment env = x.environment();
        env.insert("CUPS_SERVER", cups.server);
        env.remove("LPDEST");
        env.remove("PRINTER");
        env.insert("HOME", home.path());
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.start(SANSU_EXECUTABLE, {});
        QVERIFY(program.waitForStarted());
        QString title;
        QVERIFY2(XSession::waitFor([&] {
            title = x.findWindows("^タイトル$").value(0);
            return !title.isEmpty();
        }),
            "no title screen");
        QVERIFY2(XSession::waitFor([&] { return x.property(title, "_NET_FRAME_EXTENTS").endsWith("= 0, 0, 0, 0"); }),
            qPrintable("the title is framed: " + x.property(title, "_NET_FRAME_EXTENTS")));
        QVERIFY2(x.findWindows(mainTitle).isEmpty(), "the main window came with the title");
        QVERIFY2(XSession::waitFor([&] {
            mainId = x.findWindows(mainTitle).value(0);
            return !mainId.isEmpty() && x.property(mainId, "_NET_WM_STATE").contains("_NET_WM_STATE_MAXIMIZED_HORZ")
                && x.property(mainId, "_NET_WM_STATE").contains("_NET_WM_STATE_MAXIMIZED_VERT") && active(mainId);
        }),
            "no active, maximised main window after the title");
        QVERIFY(x.findWindows("^タイトル$").isEmpty());
        QVERIFY2(XSession::waitFor([&] { return findBoard(); }), "no board with its controls");
        QVERIFY2(screenShows([&] { return circleDiffers(lessonSettings(3)); }),
            qPrintable("the circle of three: " + problem));
    }

    // The focus starts on the sector scroll bar: each Right arrow is one sector more.
    void tenSectorsByArrowKeys()
    {
        for (int n = 4; n <= 10; ++n) {
            key("Right");
            QVERIFY2(screenShows([&] { return circleDiffers(lessonSettings(n)); }),
                qPrintable("the circle after an arrow key: " + problem));
        }
    }

    // Tab to the speed scroll bar, Home: its thumb goes to the fast end ("はやい").
    void fastestSpeed()
    {
        screenshot();
        const int before = speedThumbLeft();
        key("Tab");
        key("Home");
        int now = before;
        QVERIFY2(XSession::waitFor([&] {
            screenshot();
            now = speedThumbLeft();
            return now < before;
        }),
            qPrintable(QString("the thumb stays at %1").arg(before)));
    }

    void normalMove()
    {
        const FigureSettings s = lessonSettings(10);
        click(board(240 + 1095 / 2, 120 + 495 / 2)); // "スタート"
        QVERIFY2(screenShows([&] {
            QString wrong = rowDiffers(s);
            return wrong.isEmpty() ? circlePlaceDiffers(s) : wrong;
        }),
            qPrintable("the row of the normal move: " + problem));
    }

    // "もとの円" draws the circle again in its place; the row stays beside it.
    void originalCircle()
    {
        const FigureSettings s = lessonSettings(10);
        click(board(240 + 1095 / 2, 720 + 495 / 2));
        QVERIFY2(screenShows([&] {
            QString wrong = circleDiffers(s);
            return wrong.isEmpty() ? rowDiffers(s) : wrong;
        }),
            qPrintable("circle and row: " + problem));
    }

    // Moving with the left button held leaves a white dot at every place the pointer stops.
    void writingDots()
    {
        auto dot = [&](int k) { return board(1500 + 450 * k, 6300); };
        x.run("xdotool", { "mousemove", QString::number(dot(0).x()), QString::number(dot(0).y()) });
        x.run("xdotool", { "mousedown", "1" });
        for (int k = 1; k <= 8; ++k) {
            x.run("xdotool", { "mousemove", QString::number(dot(k).x()), QString::number(dot(k).y()) });
            QVERIFY2(screenShows([&] { return nearColour(at(dot(k)), Qt::white) ? QString() : at(dot(k)).name(); }),
                qPrintable(QString("no white dot %1: ").arg(k) + problem));
        }
        x.run("xdotool", { "mouseup", "1" });
        screenshot();
        for (int k = 1; k < 8; ++k) {
            const QPoint between = (dot(k) + dot(k + 1)) / 2;
            QVERIFY2(nearColour(at(between), Qt::black), "the dots are joined");
        }
    }

    // "移動ﾓｰﾄﾞ変更" turns the pink mode text to "簡易移動"; "スタート" then builds the same row
    // on a cleared board.
    void simpleMove()
    {
        const QRect label(board(4800, 120), board(4800 + 975, 120 + 255) - QPoint(1, 1));
        const QImage normalText = screenshot().copy(label);
        click(board(4560 + 1575 / 2, 360 + 390 / 2));
        QVERIFY2(XSession::waitFor([&] { return screenshot().copy(label) != normalText; }), "the mode text stays");
        const FigureSettings s = lessonSettings(10);
        click(board(240 + 1095 / 2, 120 + 495 / 2));
        QVERIFY2(screenShows([&] {
            QString wrong = rowDiffers(s);
            if (wrong.isEmpty())
                wrong = circlePlaceDiffers(s);
            const QPoint dot = board(1500 + 450 * 4, 6300);
            if (wrong.isEmpty() && !nearColour(at(dot), Qt::black))
                wrong = "a white dot is left";
            return wrong;
        }),
            qPrintable("the row of the simple move: " + problem));
    }

    // From 100 sectors on only outlines are drawn, in the chosen fill colours, insides black.
    void outlinesFrom100Sectors()
    {
        // Back to the sector scroll bar: the focus is on "スタート" (Command1) after its click.
        key("shift+Tab");
        key("shift+Tab");
        x.run("xdotool", { "key", "--clearmodifiers", "--delay", "5", "--repeat", "110", "Right" });
        QVERIFY2(screenShows([&] { return circleDiffers(lessonSettings(120)); }),
            qPrintable("the outlines of 120 sectors: " + problem));
    }

    // Alt+C, the upper "中ぬり" picked in Qt's colour picker, "ＯＫ": the upper outlines take it.
    void colourDialog()
    {
        key("alt+c");
        const QString dialog = waitForWindow("^オプション$");
        QVERIFY2(!dialog.isEmpty(), "Alt+C did not open the colour options");
        // "ＯＫ" has the focus; two Tabs reach the upper "中ぬり".
        key("Tab");
        key("Tab");
        key("space");
        QVERIFY2(!waitForWindow("^色を選択$").isEmpty(), "the colour picker did not open");
        key("alt+h");
        key("ctrl+a");
        x.run("xdotool", { "type", picked.name() });
        key("Return");
        QVERIFY2(waitUntilGone("^色を選択$"), "the colour picker did not close");
        QVERIFY2(!waitForWindow("^オプション$").isEmpty(), "the colour options are not active again");
        const QRect client = x.windowGeometry(dialog);
        click(client.topLeft() + centreOf(5760, 480, 960, 600)); // "ＯＫ"
        QVERIFY2(waitUntilGone("^オプション$"), "ＯＫ did not close the colour options");
        const FigureSettings s = lessonSettings(120, pickedColour);
        QVERIFY2(
            screenShows([&] { return circleDiffers(s); }), qPrintable("the picked colour on the board: " + problem));
    }

    // "元図印刷(P)" has no mnemonic: it is clicked where it stands, the third entry of the menu bar.
    void printBaseFigure()
    {
        const QRect window = x.windowGeometry(mainId);
        screenshot();
        // The text columns of each entry; its words are closer together than the entries.
        QList<QPair<int, int>> entries;
        int gap = 1000;
        for (int px = window.left(); px < window.right(); ++px) {
            bool ink = false;
            for (int py = window.top(); py < origin.y(); ++py)
                ink = ink || at(QPoint(px, py)).lightness() < 100;
            if (ink && gap > 14)
                entries.append({ px, px });
            if (ink)
                entries.last().second = px;
            gap = ink ? 0 : gap + 1;
        }
        // Words only: a frame line at the edge of the bar is no entry.
        entries.removeIf([](const QPair<int, int>& e) { return e.second - e.first < 20; });
        QVERIFY2(entries.size() == 5, qPrintable(QString("%1 menu bar entries").arg(entries.size())));
        click(QPoint((entries[2].first + entries[2].second) / 2, (window.top() + origin.y()) / 2));
        const QString question = waitForWindow("^元図印刷$");
        QVERIFY2(!question.isEmpty(), "no print question");
        click(x.windowGeometry(question).topLeft() + centreOf(480, 840, 1575, 495)); // "ＯＫ"
        QVERIFY2(waitUntilGone("^元図印刷$"), "ＯＫ did not close the print question");
        QVERIFY2(XSession::waitFor([&] {
            return cups.jobs("not-completed").isEmpty() && cups.pdfs().size() == 1
                && QFileInfo(cups.pdfDir + "/" + cups.pdfs().at(0)).size() > 0;
        }),
            qPrintable("no printed figure: " + cups.pdfs().join(", ")));
        QCOMPARE(cups.pdfs().size(), 1);
        // Named in the queue, not left as an untitled job.
        QVERIFY(XSession::waitFor([&] { return !cups.jobNames().isEmpty(); }));
        QCOMPARE(cups.jobNames(), QStringList { "元図" });
        QProcess info;
        info.start("pdfinfo", { cups.pdfDir + "/" + cups.pdfs().at(0) });
        QVERIFY(info.waitForFinished(30000));
        const QString pages
            = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(info.readAllStandardOutput())).captured(1);
        QCOMPARE(pages, QString("1"));
        QVERIFY(XSession::waitFor([&] { return active(mainId); }));
    }

    void windowsOfTheHelpMenu_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPoint>("cancel"); // centre of "ｷｬﾝｾﾙ", client pixels
        QTest::newRow("注意") << QStringList { "alt+h", "a" } << "注意" << centreOf(5400, 120, 855, 615);
        QTest::newRow("目的") << QStringList { "ctrl+m" } << "このプログラムの目的" << centreOf(3960, 120, 1095, 375);
        QTest::newRow("ﾌﾟﾛｸﾞﾗﾑについて") << QStringList { "alt+h", "v" } << "プログラムについて"
                                         << centreOf(4680, 120, 1215, 375);
        QTest::newRow("私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ") << QStringList { "alt+h", "Down", "Down", "Down", "Return" } << "私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ"
                                        << centreOf(7920, 120, 1335, 375);
        QTest::newRow("操作説明") << QStringList { "alt+h", "q" } << "操作説明" << centreOf(7800, 120, 1455, 375);
        QTest::newRow("授業で") << QStringList { "alt+h", "j" } << "授業での活用例" << centreOf(7800, 120, 1455, 375);
        QTest::newRow("配布など") << QStringList { "alt+h", "u" } << "このソフトのコピーなどについて"
                                  << centreOf(7920, 120, 1455, 375);
    }

    // Each opens over the main window and "ｷｬﾝｾﾙ" closes it; the main window is active again.
    void windowsOfTheHelpMenu()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, title);
        QFETCH(QPoint, cancel);
        for (const QString& k : keys)
            key(k);
        const QString id = waitForWindow(exactly(title));
        QVERIFY2(!id.isEmpty(), qPrintable(title + " did not open"));
        click(x.windowGeometry(id).topLeft() + cancel);
        QVERIFY2(waitUntilGone(exactly(title)), qPrintable("ｷｬﾝｾﾙ did not close " + title));
        QVERIFY2(XSession::waitFor([&] { return active(mainId); }), "the main window is not active again");
    }

    // The picture button of "プログラムについて" opens the notes on the program (a blank title).
    void notesOnTheProgram()
    {
        key("alt+h");
        key("v");
        const QString kaihatu = waitForWindow("^プログラムについて$");
        QVERIFY2(!kaihatu.isEmpty(), "プログラムについて did not open");
        click(x.windowGeometry(kaihatu).topLeft() + centreOf(4920, 1800, 480, 480));
        const QString about = waitForWindow("^ $");
        QVERIFY2(!about.isEmpty(), "the notes on the program did not open");
        click(x.windowGeometry(about).topLeft() + centreOf(8040, 120, 1215, 375));
        QVERIFY2(waitUntilGone("^ $"), "ｷｬﾝｾﾙ did not close the notes");
        QVERIFY2(XSession::waitFor([&] { return active(kaihatu); }), "プログラムについて is not active again");
        click(x.windowGeometry(kaihatu).topLeft() + centreOf(4680, 120, 1215, 375));
        QVERIFY2(waitUntilGone("^プログラムについて$"), "ｷｬﾝｾﾙ did not close プログラムについて");
        QVERIFY2(XSession::waitFor([&] { return active(mainId); }), "the main window is not active again");
        // Every return redraws the circle as the colours stand.
        QVERIFY2(screenShows([&] { return circleDiffers(lessonSettings(120, pickedColour)); }),
            qPrintable("the circle after the windows: " + problem));
    }

    // Ctrl+E, Enter: the farewell, then the program ends with status 0.
    void exitConfirmed()
    {
        key("ctrl+e");
        QVERIFY2(!waitForWindow("^終了$").isEmpty(), "Ctrl+E did not ask");
        key("Return");
        bool farewell = false;
        XSession::waitFor([&] {
            farewell = !x.findWindows("^Bye$").isEmpty();
            return farewell || program.state() == QProcess::NotRunning;
        });
        QVERIFY2(farewell, "no farewell");
        QVERIFY2(program.waitForFinished(10000), "the program did not end after its farewell");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

SANSU_TEST(LessonTest)
#include "tst_lesson.moc"
