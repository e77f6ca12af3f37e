#include "atspisession.h"
#include "testregistry.h"
#include "xsession.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString japaneseApplication = "算数図解";
const QString japaneseTitle = "算数「図解」　byR.Hollin";

QString roleAndName(const QJsonObject& o)
{
    return o.value("role").toString() + ":" + o.value("name").toString();
}

bool has(const QJsonObject& o, const char* state)
{
    return o.value("states").toArray().contains(QString(state));
}

// The names a screen reader must find, shared with the page's test: Japanese, or the language of
// that tag.
QJsonObject nameTable(const QString& tag = "ja")
{
    QFile file(SANSU_SOURCE_DIR "/tests/accessible-names" + (tag == "ja" ? QString() : "." + tag) + ".json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Japanese first, then every language with a table of its own.
QStringList languages()
{
    QStringList tags = { "ja" };
    for (const QString& name : QDir(SANSU_SOURCE_DIR "/tests").entryList({ "accessible-names.*.json" }, QDir::Files))
        tags << name.section('.', 1, -2);
    return tags;
}

// A row of the tables: Japanese rows by their name alone, another language's after its tag.
QString rowName(const QString& tag, const QString& name)
{
    return tag == "ja" ? name : tag + " " + name;
}

QString rowLanguage(const char* row)
{
    const QString tag = QString::fromUtf8(row);
    return tag.contains(' ') ? tag.section(' ', 0, 0) : "ja";
}

QStringList strings(const QJsonValue& array)
{
    return array.toVariant().toStringList();
}

} // namespace

// The program as a screen reader reads it: its accessible tree over AT-SPI in a real X
// session, with the keyboard as the only input.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    AtspiSession atspi;
    QProcess program;
    QString mainId;
    // The language the program runs in, its name over AT-SPI and its main window's title.
    QString running;
    QString application;
    QString mainTitle;

    void key(const QStringList& keys)
    {
        for (const QString& k : keys)
            x.run("xdotool", { "key", "--clearmodifiers", k });
    }

    QList<QJsonObject> window(const QString& name) const
    {
        QList<QJsonObject> result;
        for (const QJsonObject& o : atspi.tree(application))
            if (o.value("window").toString() == name)
                result << o;
        return result;
    }

    // The first object of the main window with this role and name, once it is there.
    QJsonObject waitForObject(const QString& windowName, const QString& role, const QString& name)
    {
        QJsonObject found;
        XSession::waitFor([&] {
            for (const QJsonObject& o : window(windowName))
                if (o.value("role").toString() == role && (name.isEmpty() || o.value("name").toString() == name)) {
                    found = o;
                    return true;
                }
            return false;
        });
        return found;
    }

    QString boardDescription() { return waitForObject(mainTitle, "image", "黒板").value("description").toString(); }

    // Tabs through the main window until this control has the focus.
    bool focusOn(const QString& role, const QString& name)
    {
        for (int tabs = 0; tabs < 8; ++tabs) {
            if (XSession::waitFor([&] { return has(waitForObject(mainTitle, role, name), "focused"); }, 2000))
                return true;
            key({ "Tab" });
        }
        return false;
    }

    bool boardReads(const QString& expected)
    {
        return XSession::waitFor([&] { return boardDescription() == expected; });
    }

    // The program in that language (--lang=), its main window found by the language's title.
    void startProgram(const QString& tag = "ja")
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        const QJsonObject names = nameTable(tag);
        const QJsonObject form1 = names.value("windows").toArray().first().toObject();
        running = tag;
        application = names.value("application").toString();
        mainTitle = form1.value("title").toString();
        const QStringList arguments = tag == "ja" ? QStringList() : QStringList { "--lang=" + tag };
        mainId = x.startMainWindow(program, SANSU_EXECUTABLE, atspi.environment(x.environment()), arguments, mainTitle);
        QVERIFY2(!mainId.isEmpty(), "the maximised main window did not appear");
        const QString board = strings(form1.value("named")).filter(QRegularExpression("^image:")).value(0);
        QVERIFY2(!waitForObject(mainTitle, "image", board.section(':', 1)).isEmpty(),
            "the program does not show itself over AT-SPI");
    }

private slots:
    void initTestCase()
    {
        START_X_SESSION(x);
        QString error;
        QVERIFY2(atspi.start(x.display(), &error), qPrintable(error));
        startProgram();
    }

    void cleanupTestCase()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        atspi.stop();
        x.stop();
    }

    // A row of another language runs the program in it; every other step in Japanese.
    void init()
    {
        if (const QString tag = rowLanguage(QTest::currentDataTag()); tag != running)
            startProgram(tag);
        x.run("xdotool", { "windowactivate", "--sync", mainId });
    }

    // A failed step may leave a window open: the next one starts from a fresh program.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            startProgram(running);
    }

    // A focused scroll bar has a frame in the highlight colour; the other one has none.
    void scrollBarsShowTheirFocus()
    {
        const QJsonObject count = waitForObject(mainTitle, "scroll bar", "等分数");
        const QJsonObject speed = waitForObject(mainTitle, "scroll bar", "ｽﾋﾟｰﾄﾞ");
        auto frameAt = [&](const QJsonObject& bar, const QImage& shot) {
            const QJsonArray e = bar.value("extents").toArray();
            const QRect r(e.at(0).toInt(), e.at(1).toInt(), e.at(2).toInt(), e.at(3).toInt());
            // The left edge halfway down and the top edge a quarter along.
            return QList<QColor> { shot.pixel(r.left(), r.center().y()),
                shot.pixel(r.left() + r.width() / 4, r.top()) };
        };
        const QColor highlight(48, 140, 198); // Fusion's highlight
        auto framed = [&](const QJsonObject& bar, const QImage& shot) {
            for (const QColor& c : frameAt(bar, shot))
                if (c != highlight)
                    return false;
            return true;
        };
        auto unframed = [&](const QJsonObject& bar, const QImage& shot) {
            for (const QColor& c : frameAt(bar, shot))
                if (c == highlight)
                    return false;
            return true;
        };
        // The focus starts on the sector scroll bar.
        QImage shot;
        QVERIFY2(XSession::waitFor([&] {
            shot = x.screenshot();
            return framed(count, shot) && unframed(speed, shot);
        }),
            "the sector scroll bar shows no focus frame, or the speed bar one");
        key({ "Tab" });
        QVERIFY2(XSession::waitFor([&] {
            shot = x.screenshot();
            return framed(speed, shot) && unframed(count, shot);
        }),
            "the focus frame did not follow Tab to the speed bar");
        key({ "shift+Tab" });
        QVERIFY(XSession::waitFor([&] { return has(waitForObject(mainTitle, "scroll bar", "等分数"), "focused"); }));
    }

    // Each scroll bar is named by its caption, linked to the labels beside it, and says what it sets.
    void scrollBarsAreLabelled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("description");
        for (const QString& tag : languages()) {
            const QJsonArray bars = nameTable(tag).value("scrollBars").toArray();
            QCOMPARE(bars.size(), 2);
            for (const QJsonValue& v : bars) {
                const QJsonObject bar = v.toObject();
                QTest::newRow(qPrintable(rowName(tag, bar.value("control").toString())))
                    << bar.value("name").toString() << strings(bar.value("labelledBy"))
                    << bar.value("description").toString();
            }
        }
    }

    void scrollBarsAreLabelled()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, labels);
        QFETCH(QString, description);
        const QJsonObject bar = waitForObject(mainTitle, "scroll bar", name);
        QStringList labelledBy = bar.value("relations").toObject().value("labelled-by").toVariant().toStringList();
        labelledBy.sort();
        labels.sort();
        QCOMPARE(labelledBy, labels);
        QCOMPARE(bar.value("description").toString(), description);
    }

    // Every control the keyboard reaches has a name that says what it is for; what the design
    // leaves nameless (the swatches, the black labels) is named too. The names are the shared
    // table's; how each window is opened and closed by keyboard is this test's.
    void everyControlIsNamed_data()
    {
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QString>("title"); // the window's name over AT-SPI
        QTest::addColumn<QStringList>("focusable");
        QTest::addColumn<QStringList>("named"); // further objects that must be there
        QTest::addColumn<QStringList>("close");
        const QStringList closeViewer = { "Tab", "space" };
        const QHash<QString, QPair<QStringList, QStringList>> keys = {
            { "Form1", { {}, {} } },
            { "KelvaOPT", { { "alt+c" }, { "Tab", "Tab", "Tab", "Tab", "Tab", "space" } } },
            // "元図印刷(P)" has no mnemonic: Alt alone, then along the menu bar.
            { "GPriYN", { { "alt", "Right", "Right", "Return" }, { "Tab", "space" } } },
            { "help1", { { "alt+h", "a" }, { "space" } } },
            { "Mokuteki", { { "ctrl+m" }, { "Tab", "space" } } },
            { "Kaihatu", { { "alt+h", "v" }, { "space" } } },
            { "Sousa", { { "alt+h", "q" }, closeViewer } },
            { "Jugyo", { { "alt+h", "j" }, closeViewer } },
            { "SaiHaihu", { { "alt+h", "u" }, closeViewer } },
            // "私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ" has no mnemonic: down the help menu past 注意, 目的, ﾌﾟﾛｸﾞﾗﾑについて.
            { "MyPROG", { { "alt+h", "Down", "Down", "Down", "Return" }, closeViewer } },
            { "Syuryo", { { "ctrl+e" }, { "Tab", "space" } } },
        };
        // The help menu's mnemonics of the English menus (the Chinese and Korean keep the
        // Japanese letters in parentheses).
        const QHash<QString, QHash<QString, QStringList>> opens = {
            { "en",
                { { "help1", { "alt+h", "c" } }, { "Kaihatu", { "alt+h", "i" } }, { "Sousa", { "alt+h", "o" } },
                    { "Jugyo", { "alt+h", "l" } }, { "SaiHaihu", { "alt+h", "d" } } } },
        };
        for (const QString& tag : languages()) {
            const QJsonArray windows = nameTable(tag).value("windows").toArray();
            QCOMPARE(windows.size(), keys.size());
            for (const QJsonValue& v : windows) {
                const QJsonObject w = v.toObject();
                const QString name = w.value("window").toString();
                QVERIFY2(keys.contains(name), qPrintable("no keys for " + name));
                QTest::newRow(qPrintable(rowName(tag, name)))
                    << opens.value(tag).value(name, keys[name].first) << w.value("title").toString()
                    << strings(w.value("focusable")) << strings(w.value("named")) << keys[name].second;
            }
        }
    }

    void everyControlIsNamed()
    {
        QFETCH(QStringList, open);
        QFETCH(QString, title);
        QFETCH(QStringList, focusable);
        QFETCH(QStringList, named);
        QFETCH(QStringList, close);
        key(open);
        QVERIFY2(XSession::waitFor([&] { return !window(title).isEmpty(); }), "the window did not open");
        QList<QJsonObject> objects;
        QStringList reached, present;
        // Read once the window's controls are all there (the window is read while it builds).
        XSession::waitFor([&] {
            objects = window(title);
            reached.clear();
            present.clear();
            for (const QJsonObject& o : objects) {
                present << roleAndName(o);
                if (has(o, "focusable") && o.value("role").toString() != "menu item")
                    reached << roleAndName(o);
            }
            reached.sort();
            return reached.size() >= focusable.size();
        });
        focusable.sort();
        QCOMPARE(reached, focusable);
        for (const QString& n : named)
            QVERIFY2(present.contains(n), qPrintable("missing " + n));
        if (title != mainTitle)
            QVERIFY2(has(objects.first(), "modal"), "the window does not say it is modal");
        key(close);
        if (!close.isEmpty())
            QVERIFY2(XSession::waitFor([&] { return window(title).isEmpty(); }), "the window did not close");
    }

    // The board says what is on it and announces every change; a move reads as busy while it
    // runs and its end arrives as an event.
    void boardSaysWhatIsOnIt()
    {
        QVERIFY(boardReads("円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）"));
        // Seven steps right on the sector scroll bar give N = 10.
        QVERIFY(focusOn("scroll bar", "等分数"));
        key({ "Right", "Right", "Right", "Right", "Right", "Right", "Right" });
        QVERIFY(boardReads("円を 10 等分した図（上半分 5 こ 赤、下半分 5 こ 水色）"));

        QVERIFY2(atspi.listen(application), "no event listener");
        // Past the speed bar to "スタート": the move runs at the start-up speed.
        key({ "Tab", "Tab", "space" });
        QJsonObject board;
        QVERIFY2(XSession::waitFor([&] {
            board = waitForObject(mainTitle, "image", "黒板");
            return board.value("description").toString() == "並べかえの途中";
        }),
            "the board does not say that the sectors are moving");
        QVERIFY2(has(board, "busy"), "the board is not busy during the move");
        const QString done = "10 等分したおうぎ形を並べかえた図";
        QVERIFY2(XSession::waitFor(
                     [&] {
                         for (const QJsonObject& e : atspi.events())
                             if (e.value("type").toString() == "object:property-change:accessible-description"
                                 && e.value("name").toString() == "黒板" && e.value("description").toString() == done)
                                 return true;
                         return false;
                     },
                     120000),
            "no event announced the end of the move");
        board = waitForObject(mainTitle, "image", "黒板");
        QCOMPARE(board.value("description").toString(), done);
        QVERIFY(!has(board, "busy"));

        // "もとの円" draws the circle beside the row.
        key({ "Tab", "Tab", "space" });
        QVERIFY(boardReads(done + "と、円を 10 等分した図（上半分 5 こ 赤、下半分 5 こ 水色）"));
        key({ "alt+g" });
        QVERIFY(boardReads("何も書かれていない黒板"));
    }

    // The purpose text reads as the seven lines the window shows.
    void purposeTextReadsItsLines()
    {
        key({ "ctrl+m" });
        const QJsonObject text = waitForObject("このプログラムの目的", "text", "このプログラムの目的");
        QVERIFY2(!text.isEmpty(), "no text box in the purpose window");
        const QStringList lines = text.value("lines").toVariant().toStringList();
        QCOMPARE(lines,
            QStringList({ "●　円の面積の公式を等分法によって導", "　くときに使用する。　　　　　　　　",
                "●　教科書では、１６等分ぐらいまでを", "　扱っており、それ以上の分割について",
                "　は、学習者の想像に任される部分が大", "　きかったのではないか。本ソフトは３",
                "　～２５０等分が可能である。" }));
        QCOMPARE(text.value("caret").toInt(), 0);
        QVERIFY(has(text, "focused"));
        // What is typed, and where the caret goes, reaches the screen reader.
        QVERIFY2(atspi.listen(application), "no event listener");
        key({ "Right", "a" });
        QVERIFY2(XSession::waitFor([&] {
            const QJsonObject now = waitForObject("このプログラムの目的", "text", "このプログラムの目的");
            return now.value("caret").toInt() == 2 && now.value("text").toString().startsWith("●a　円の面積");
        }),
            "the typed letter or the caret does not show over AT-SPI");
        QVERIFY2(XSession::waitFor([&] {
            for (const QJsonObject& e : atspi.events())
                if (e.value("type").toString() == "object:text-changed:insert" && e.value("role").toString() == "text")
                    return true;
            return false;
        }),
            "typing was not announced");
        key({ "Tab", "space" });
        QVERIFY(XSession::waitFor([&] { return window("このプログラムの目的").isEmpty(); }));
    }

    // Keyboard only: Alt+H V, Tab to the picture button, Space shows the pressed face and its
    // release opens the notes on the program.
    void pictureButtonByKeyboard()
    {
        key({ "alt+h", "v" });
        QString id;
        QVERIFY(XSession::waitFor([&] {
            id = x.findWindows("^プログラムについて$").value(0);
            return !id.isEmpty() && !window("プログラムについて").isEmpty();
        }));
        key({ "Tab" });
        QVERIFY2(XSession::waitFor([&] {
            return has(
                waitForObject("プログラムについて", "push button", "「このプログラムについて」を開く"), "focused");
        }),
            "Tab does not reach the picture button");
        // UPbutton at 4920, 1800 twips; the bevel's upper-left edge is light when raised, grey pressed.
        const QPoint edge = x.windowGeometry(id).topLeft() + QPoint(328 + 2, 120 + 10);
        auto edgeIs = [&](int grey) {
            return XSession::waitFor([&] {
                const QColor c(x.screenshot().pixel(edge));
                return c.red() == grey && c.green() == grey && c.blue() == grey;
            });
        };
        QVERIFY2(edgeIs(255), "the raised face is not showing");
        x.run("xdotool", { "keydown", "space" });
        QVERIFY2(edgeIs(128), "Space did not show the pressed face");
        x.run("xdotool", { "keyup", "space" });
        // The notes have an empty title bar and are read by their heading.
        QVERIFY2(XSession::waitFor([&] { return !window("このプログラムについて").isEmpty(); }),
            "releasing Space did not open the notes on the program");
        const QJsonObject text = waitForObject("このプログラムについて", "text", "このプログラムについて");
        QVERIFY2(has(text, "focused"), "the notes' text box is not named after them");
        key({ "Tab", "space" });
        QVERIFY(XSession::waitFor([&] { return window("このプログラムについて").isEmpty(); }));
        QVERIFY2(edgeIs(255), "the raised face did not come back");
        // Enter presses it as Space does.
        key({ "Return" });
        QVERIFY2(XSession::waitFor([&] { return !window("このプログラムについて").isEmpty(); }),
            "Enter did not open the notes on the program");
        key({ "Tab", "space" });
        QVERIFY(XSession::waitFor([&] { return window("このプログラムについて").isEmpty(); }));
        // Back to "ｷｬﾝｾﾙ", which closes the window.
        key({ "shift+Tab", "space" });
        QVERIFY(XSession::waitFor([&] { return window("プログラムについて").isEmpty(); }));
    }
};

// Fitted to a 1920 × 1080 projector (zoom 2.25), the program's own accessible objects give their
// places in the screen's pixels, where a magnifier has to look.
class FittedAccessibilityTest : public QObject {
    Q_OBJECT

private:
    XSession x { { QSize(1920, 1080), true, 0 } };
    AtspiSession atspi;
    QProcess program;

    QJsonObject object(const QString& windowName, const QString& role, const QString& name)
    {
        for (const QJsonObject& o : atspi.tree(japaneseApplication))
            if (o.value("window").toString() == windowName && o.value("role").toString() == role
                && o.value("name").toString() == name)
                return o;
        return {};
    }

    // Each edge within two screen pixels: Qt rounds a window's place to its logical pixels, which
    // are 2.25 screen pixels here.
    static bool near(const QRect& a, const QRect& b)
    {
        return std::abs(a.left() - b.left()) <= 2 && std::abs(a.top() - b.top()) <= 2
            && std::abs(a.right() - b.right()) <= 2 && std::abs(a.bottom() - b.bottom()) <= 2;
    }

    QRect extents(const QJsonObject& o)
    {
        const QJsonArray e = o.value("extents").toArray();
        return QRect(e.at(0).toInt(), e.at(1).toInt(), e.at(2).toInt(), e.at(3).toInt());
    }

private slots:
    void initTestCase()
    {
        START_X_SESSION(x);
        QString error;
        QVERIFY2(atspi.start(x.display(), &error), qPrintable(error));
        const QProcessEnvironment env = x.fittedEnvironment(atspi.environment(x.environment()));
        QVERIFY2(!x.startMainWindow(program, SANSU_EXECUTABLE, env).isEmpty(), "the main window did not appear");
    }

    void cleanupTestCase()
    {
        XSession::end(program);
        atspi.stop();
        x.stop();
    }

    // The board fills the window below the menu bar: the whole width of the screen, down to its
    // bottom edge.
    void boardIsWhereItIsSeen()
    {
        QRect board;
        QVERIFY2(XSession::waitFor([&] {
            board = extents(object(japaneseTitle, "image", "黒板"));
            return !board.isEmpty();
        }),
            "no image 黒板 over AT-SPI");
        // Below openbox's title bar (19 pixels) and the menu bar, which the zoom makes 2.25 times as tall.
        QVERIFY2(near(board, QRect(QPoint(0, 59), QPoint(1919, 1079))),
            qPrintable(QString("the board is at %1,%2 %3×%4")
                           .arg(board.x())
                           .arg(board.y())
                           .arg(board.width())
                           .arg(board.height())));
    }

    // The purpose window and its text box.
    void windowAndTextBoxAreWhereTheyAreSeen()
    {
        // "ﾍﾙﾌﾟ(&H)", then "目的(&M)".
        x.run("xdotool", { "key", "--clearmodifiers", "alt+h" });
        x.run("xdotool", { "key", "--clearmodifiers", "m" });
        QRect window;
        QVERIFY2(XSession::waitFor([&] {
            const QString id = x.findWindows("^このプログラムの目的$").value(0);
            window = id.isEmpty() ? QRect() : x.windowGeometry(id);
            return !window.isEmpty();
        }),
            "the viewer did not open");
        QJsonObject dialog;
        QVERIFY2(XSession::waitFor([&] {
            for (const QJsonObject& o : atspi.tree(japaneseApplication))
                if (o.value("role").toString() == "dialog" && o.value("depth").toInt() == 0)
                    dialog = o;
            return !dialog.isEmpty();
        }),
            "no dialog over AT-SPI");
        const QRect told = extents(dialog);
        QVERIFY2(near(told, window),
            qPrintable(QString("the window is at %1,%2 %3×%4, AT-SPI says %5,%6 %7×%8")
                           .arg(window.x())
                           .arg(window.y())
                           .arg(window.width())
                           .arg(window.height())
                           .arg(told.x())
                           .arg(told.y())
                           .arg(told.width())
                           .arg(told.height())));
        QJsonObject text;
        QVERIFY2(XSession::waitFor([&] {
            for (const QJsonObject& o : atspi.tree(japaneseApplication))
                if (o.value("window").toString() == dialog.value("name").toString()
                    && o.value("role").toString() == "text")
                    text = o;
            return !text.isEmpty();
        }),
            "no text box over AT-SPI");
        // The text box is at 16, 40 in the window, 297 × 137 design pixels.
        const QRect box = extents(text);
        QVERIFY2(near(box, QRect(window.topLeft() + QPoint(36, 90), QSize(668, 308))),
            qPrintable(QString("the text box is at %1,%2 %3×%4")
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())));
    }
};

SANSU_TEST(AccessibilityTest)
SANSU_TEST(FittedAccessibilityTest)
#include "tst_accessibility.moc"
