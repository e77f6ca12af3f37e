// The rules the model holds for both fronts beyond the main window: the colour options, the
// document viewers' steps around decoding, the one JSON writer, and the design's lookups and
// dispatch.
#include "figure/boarddescription.h"
#include "model/colouroptions.h"
#include "model/design.h"
#include "model/documentrules.h"
#include "model/form1model.h"
#include "model/json.h"
#include "recordingsurface.h"
#include "testregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

// What a call that must stop the program writes on stderr before it aborts; "" when it returns.
QString stopsWith(const std::function<void()>& call)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        // The test library's own crash report is not the program's message.
        std::signal(SIGABRT, SIG_DFL);
        call();
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray said;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT ? QString::fromUtf8(said).trimmed() : QString();
}

} // namespace

class ModelRulesTest : public QObject {
    Q_OBJECT

private slots:
    // A name the table lacks stops the program with a message naming it, never the first entry.
    void unknownNamesStop()
    {
        QCOMPARE(stopsWith([] { design::window("Nowhere"); }), QString("The design has no window \"Nowhere\"."));
        QCOMPARE(stopsWith([] { design::control("KelvaOPT", "Label99"); }),
            QString("The design has no control \"KelvaOPT Label99\"."));
        QCOMPARE(stopsWith([] { design::control("Form1", "HScroll1"); }), QString());
        QVERIFY(design::findControl(design::window("About"), "Label1"));
        QVERIFY(!design::findControl(design::window("Sousa"), "Label1"));
    }

    // Every menu entry does what the design says: the bar's "画面ｸﾘｱ(&G)" clears, "終了(&E)" asks
    // whether to end, every other command opens its window; titles and separators do nothing.
    void menuCommands()
    {
        QStringList commands;
        for (const design::MenuEntry& e : design::window("Form1").menu)
            commands << QString("%1 %2 %3").arg(e.name, design::commandName(e.command), e.opens).trimmed();
        QCOMPARE(commands,
            (QStringList { "IDM_File", "IDM_Sunpou toggleDimensions", "IDM_GazouHozon savePicture", "IDM_HSP1",
                "IDM_Syuryo askToEnd Syuryo", "IDM_GamenClr clearBoard", "IDM_GPyn open GPriYN",
                "IDM_Option open KelvaOPT", "IDM_Help", "IDM_Atention open help1", "Sp", "IDM_Mokuteki open Mokuteki",
                "IDM_QXKaihatu open Kaihatu", "IDM_MYprg open MyPROG", "IDM_cp2", "IDM_Sousa open Sousa",
                "IDM_Jugyo open Jugyo", "IDM_Haihu open SaiHaihu" }));
        for (const design::MenuEntry& e : design::window("Form1").menu)
            if (e.command == design::Command::Open || e.command == design::Command::AskToEnd)
                QCOMPARE(design::window(e.opens).name, e.opens);
    }

    // The menu bar as a tree: "ファイル(&F)" and "ﾍﾙﾌﾟ(&H)" open menus, the two between are commands
    // of the bar itself; the page reads the same tree.
    void menuBarTree()
    {
        QStringList tree;
        for (const design::MenuTitle& t : design::menuBar(design::window("Form1"))) {
            QStringList items;
            for (const design::MenuEntry& e : t.items)
                items << e.name;
            tree << QString("%1[%2]").arg(t.entry->name, items.join(' '));
        }
        QCOMPARE(tree,
            (QStringList { "IDM_File[IDM_Sunpou IDM_GazouHozon IDM_HSP1 IDM_Syuryo]", "IDM_GamenClr[]", "IDM_GPyn[]",
                "IDM_Option[]",
                "IDM_Help[IDM_Atention Sp IDM_Mokuteki IDM_QXKaihatu IDM_MYprg IDM_cp2 IDM_Sousa IDM_Jugyo "
                "IDM_Haihu]" }));
        const QJsonArray windows
            = QJsonDocument::fromJson(QByteArray::fromStdString(design::json()))["windows"].toArray();
        const QJsonArray bar = windows[0].toObject()["menuBar"].toArray();
        QCOMPARE(bar.size(), 5);
        QCOMPARE(bar[0].toObject()["items"].toArray()[2].toObject()["separator"].toBool(), true);
        QCOMPARE(bar[1].toObject()["command"].toString(), QString("clearBoard"));
        QVERIFY(!bar[1].toObject().contains("items"));
    }

    // The window's first focus, each label's scroll bar, the fonts and the wrapping labels.
    void focusBuddiesFonts()
    {
        QCOMPARE(design::firstFocus(design::window("Form1")), std::string("HScroll1"));
        QCOMPARE(design::firstFocus(design::window("Sousa")), std::string("Text1"));
        QCOMPARE(design::firstFocus(design::window("Bye")), std::string());
        QStringList buddies, wrapping, system;
        for (const design::Window& w : design::windows()) {
            for (const design::Control& c : w.controls) {
                if (*c.buddy)
                    buddies << QString("%1>%2").arg(c.name, c.buddy);
                if (c.wraps)
                    wrapping << QString("%1 %2").arg(w.name, c.name);
                if (std::string_view(c.font.face) == "System")
                    system << QString("%1 %2").arg(w.name, c.name);
            }
            if (std::string_view(w.font.face) == "System")
                system << w.name;
        }
        QCOMPARE(buddies,
            (QStringList {
                "Label2>HScroll1", "Label1>HScroll1", "Label19>HScroll2", "Label21>HScroll2", "Label22>HScroll2" }));
        QCOMPARE(wrapping, (QStringList { "KelvaOPT Label15", "help1 Label1", "Kaihatu Label1" }));
        QCOMPARE(system, (QStringList { "Form2 Label1", "Syuryo", "Bye Label1", "About Label1", "Kaihatu Label1" }));
    }

    // One writer for every JSON the model gives: quotes, backslashes and control characters
    // escaped, everything else as it stands.
    void jsonEscapes()
    {
        QCOMPARE(QString::fromStdString(json::quoted("a\"b\\c\r\n\x1A円")),
            QString("\"a\\\"b\\\\c\\u000d\\u000a\\u001a円\""));
        const std::string object
            = json::object({ { "say", json::quoted("\"ok\"") }, { "n", json::numbers({ 1, -2 }) } });
        QJsonParseError error;
        const QJsonObject parsed = QJsonDocument::fromJson(QByteArray::fromStdString(object), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(parsed, (QJsonObject { { "say", "\"ok\"" }, { "n", QJsonArray { 1, -2 } } }));
    }

    // The steps around decoding: the size limit (31000 read, 31001 refused), the text cut at
    // the end-of-file character, every line ended by CR LF.
    void documentSteps_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("31000 bytes") << QByteArray(31000, 'a') << true << QByteArray(31000, 'a');
        QTest::newRow("31001 bytes") << QByteArray(31001, 'a') << false << QByteArray();
        QTest::newRow("cut at 0x1A") << QByteArray("a\r\n\x1A"
                                                   "b")
                                     << true << QByteArray("a\r\n");
        QTest::newRow("0x1A first") << QByteArray("\x1A"
                                                  "b")
                                    << true << QByteArray();
        QTest::newRow("31001 bytes with 0x1A early")
            << (QByteArray("a\x1A") + QByteArray(30999, 'b')) << false << QByteArray();
    }

    void documentSteps()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QByteArray, content);
        const auto cut = documents::content(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QCOMPARE(cut.has_value(), read);
        if (cut)
            QCOMPARE(QByteArray(cut->data(), qsizetype(cut->size())), content);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("CR LF, LF, CR") << QByteArray("a\r\nb\nc\rd") << QByteArray("a\r\nb\r\nc\r\nd\r\n");
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb\r\n");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("one end") << QByteArray("\n") << QByteArray("\r\n");
        QTest::newRow("UTF-8 kept") << QByteArray("あ\rｱ") << QByteArray("あ\r\nｱ\r\n");
    }

    void lineEnds()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(
                     documents::withCrLf(std::string_view(text.constData(), std::size_t(text.size())))),
            shown);
    }

    // The colour options: the working colours start as the chosen ones; each button picks its
    // own; a half's fill shows in two swatches; only "ＯＫ" stores, and the drawing colours follow.
    void colourOptions()
    {
        FigureSettings settings;
        settings.assignStartValues();
        settings.setSectorCount(120);
        settings.SetColors();
        ColourOptions options(settings);
        QCOMPARE(options.working(ColourOptions::UpperFill), Colour(settings.ChosenUpperFill));
        const std::span<const char* const> buttons = ColourOptions::buttons();
        QCOMPARE(QStringList(buttons.begin(), buttons.end()),
            (QStringList { "Command2", "Command3", "Command4", "Command5" }));
        options.pick(ColourOptions::UpperLine, 0x0000FF);
        options.pick(ColourOptions::UpperFill, 0x00FF00);
        options.pick(ColourOptions::LowerLine, 0xFF0000);
        options.pick(ColourOptions::LowerFill, 0xFFFF00);
        QStringList swatches;
        for (const ColourOptions::Swatch& s : ColourOptions::swatches())
            swatches << QString("%1 %2").arg(s.name).arg(options.working(s.shows), 6, 16, QChar('0'));
        QCOMPARE(swatches,
            (QStringList { "Label7 0000ff", "Label8 00ff00", "Label2 00ff00", "Label9 ff0000", "Label10 ffff00",
                "Label5 ffff00" }));
        QCOMPARE(QString::fromStdString(options.swatchName(ColourOptions::swatches()[2])),
            QString("100以上の時の上のわく線の色 ") + QString::fromStdString(colourName(0x00FF00)));
        QCOMPARE(settings.ChosenUpperLine, Colour(Black));
        options.ok();
        QCOMPARE(settings.ChosenUpperLine, Colour(0x0000FF));
        QCOMPARE(settings.ChosenUpperFill, Colour(0x00FF00));
        QCOMPARE(settings.ChosenLowerLine, Colour(0xFF0000));
        QCOMPARE(settings.ChosenLowerFill, Colour(0xFFFF00));
        // From 100 sectors on the fills outline the sectors.
        QCOMPARE(settings.UpperLine, Colour(0x00FF00));
        QCOMPARE(settings.LowerLine, Colour(0xFFFF00));
        const QJsonObject shown = QJsonDocument::fromJson(QByteArray::fromStdString(options.json())).object();
        QCOMPARE(shown["buttons"].toArray()[3].toObject()["colour"].toString(), QString("#00ffff"));
        QCOMPARE(shown["swatches"].toArray()[5].toObject()["name"].toString(), QString("Label5"));
    }

    // The main window tells its view when it changes, and the view names each label and scroll
    // bar as the design does.
    void form1View()
    {
        FigureSettings settings;
        settings.assignStartValues();
        RecordingSurface board;
        Form1Model model(settings, board);
        int told = 0;
        model.setChanged([&] { ++told; });
        model.created();
        model.sectorCountChanged(12);
        model.toggleMoveMode();
        QCOMPARE(told, 3);
        QCOMPARE(model.revision(), 3u);
        const Form1View view = model.view();
        QCOMPARE(view.texts.size(), std::size_t(2));
        QCOMPARE(view.texts[0].first, std::string("Label1"));
        QCOMPARE(view.texts[0].second, std::string("12"));
        QCOMPARE(QString::fromStdString(view.texts[1].second), QString("簡易移動"));
        QCOMPARE(view.values[0], (std::pair<std::string, int>("HScroll1", 12)));
        QCOMPARE(view.values[1].first, std::string("HScroll2"));
        QCOMPARE(view.moving, false);
        for (const auto& [name, text] : view.texts)
            QCOMPARE(design::control("Form1", name).kind, design::Kind::Label);
        for (const auto& [name, value] : view.values)
            QCOMPARE(design::control("Form1", name).kind, design::Kind::ScrollBar);
        // The count stays within the scroll bar's range.
        model.sectorCountChanged(999);
        QCOMPARE(settings.SectorCount(), 250);
    }

    // Only the board is written on: a point under a control (labels included) gets no dot; a
    // pen's eraser end rubs out as the right button does.
    void writingOnlyOnTheBoard_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("pen");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("circles");
        QTest::addColumn<Colour>("colour");
        QTest::newRow("on the board") << 1 << false << 1500.0 << 5700.0 << 1 << Colour(White);
        QTest::newRow("under スタート") << 1 << false << 300.0 << 400.0 << 0 << Colour(White);
        QTest::newRow("under the count label") << 1 << false << 3400.0 << 200.0 << 0 << Colour(White);
        QTest::newRow("just right of もとの円") << 1 << false << 1335.0 << 960.0 << 1 << Colour(White);
        QTest::newRow("right button") << 2 << false << 1500.0 << 5700.0 << 1 << Colour(Black);
        QTest::newRow("a pen's eraser") << 32 << true << 1500.0 << 5700.0 << 1 << Colour(Black);
        QTest::newRow("button 32 of a mouse") << 32 << false << 1500.0 << 5700.0 << 0 << Colour(White);
    }

    void writingOnlyOnTheBoard()
    {
        QFETCH(int, buttons);
        QFETCH(bool, pen);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, circles);
        QFETCH(Colour, colour);
        FigureSettings settings;
        settings.assignStartValues();
        RecordingSurface board;
        Form1Model model(settings, board);
        model.pointerMoved(buttons, x, y, pen ? Pointer::Pen : Pointer::Mouse);
        int drawn = 0;
        for (const RecordingSurface::Call& c : board.calls)
            if (c.kind == RecordingSurface::Kind::Circle) {
                ++drawn;
                QCOMPARE(c.outline, colour);
            }
        QCOMPARE(drawn, circles);
    }

    // The key rule by the keys' names, as both fronts name them.
    void exitKeyByName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Shift+F2") << "F2" << 1 << true;
        QTest::newRow("Ctrl+Alt+Shift+F2") << "F2" << 7 << true;
        QTest::newRow("F2") << "F2" << 0 << false;
        QTest::newRow("Alt+F2") << "F2" << 4 << false;
        QTest::newRow("Shift+F12") << "F12" << 1 << false;
        QTest::newRow("Shift+F20") << "F20" << 1 << false;
        QTest::newRow("Shift+q") << "q" << 1 << false;
        QTest::newRow("Shift+F") << "F" << 1 << false;
    }

    void exitKeyByName()
    {
        QFETCH(QString, key);
        QFETCH(int, held);
        QFETCH(bool, ends);
        QCOMPARE(Form1Model::endsProgram(key.toStdString(), held & 1, held & 2, held & 4), ends);
    }
};

SANSU_TEST(ModelRulesTest)
#include "tst_modelrules.moc"
