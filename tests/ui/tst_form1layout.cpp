/*
 * Checks the main window against its design: caption and icon, places, colours and texts of the
 * controls, scroll bar ranges, tab order, menus and the first drawing. init() gives every test
 * function, and every row of its data table, a fresh Form1 built from start settings and already
 * on screen; cleanup() destroys it, so no test sees what another changed. Each _data function
 * fills the table that its namesake reads with QFETCH. Controls are found by object name, which
 * makes those names part of what is tested.
 */
#include "board/board.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"

#include "designbox.h"
#include "testregistry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

class Form1LayoutTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window, so that it is also destroyed after it.
    FigureSettings settings;
    std::unique_ptr<Form1> window;

private slots:
    void init()
    {
        settings = FigureSettings();
        settings.assignStartValues();
        window = std::make_unique<Form1>(settings);
        window->showMaximized();
        // Showing is asynchronous; geometry, focus and the first drawing can only be relied on
        // once the window is exposed. A failure here skips the test function.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    // The underscore is needed because a member function cannot share the name of the data member
    // window.
    void window_()
    {
        QCOMPARE(window->objectName(), QString("Form1"));
        QCOMPARE(window->windowTitle(), QString("算数「図解」　byR.Hollin"));
        QVERIFY(window->isMaximized());
        QVERIFY(!window->windowIcon().isNull());
        // value(0) gives an invalid QSize when the icon has no sizes, so an empty list fails the
        // comparison instead of reading past its end.
        QCOMPARE(window->windowIcon().availableSizes().value(0), QSize(32, 32));
        // While the window is maximized its ordinary geometry is the full screen; normalGeometry()
        // gives the place it returns to when restored.
        const QRect normal = window->normalGeometry();
        QCOMPARE(normal.topLeft(), QPoint(2, 122));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels"); // the design's twips divided by 15
        QTest::addColumn<QColor>("background"); // invalid: the style's own
        QTest::addColumn<QColor>("foreground");
        // A default-constructed QColor is invalid, which controls() takes as "do not check this
        // colour".
        const QColor none;
        QTest::newRow("Command1") << "Command1"
                                  << "スタート" << QRect(16, 8, 73, 33) << none << none;
        QTest::newRow("Command3") << "Command3"
                                  << "もとの円" << QRect(16, 48, 73, 33) << none << none;
        QTest::newRow("Label2") << "Label2"
                                << "等分数" << QRect(152, 8, 49, 17) << QColor(0x80, 0xFF, 0xFF) << none;
        QTest::newRow("Label1") << "Label1"
                                << "3" << QRect(224, 8, 25, 17) << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("HScroll1") << "HScroll1"
                                  << "" << QRect(152, 32, 105, 18) << none << none;
        QTest::newRow("Label3") << "Label3"
                                << "通常移動" << QRect(320, 8, 65, 17) << QColor(Qt::black) << QColor(0xFF, 0x80, 0xFF);
        QTest::newRow("Command2") << "Command2"
                                  << "移動ﾓｰﾄﾞ変更" << QRect(304, 24, 105, 26) << none << none;
        QTest::newRow("Label19") << "Label19"
                                 << "ｽﾋﾟｰﾄﾞ" << QRect(512, 8, 49, 17) << QColor(0x80, 0xFF, 0xFF) << QColor(Qt::black);
        QTest::newRow("Label21") << "Label21"
                                 << "はやい" << QRect(432, 32, 49, 17) << QColor(Qt::black) << QColor(0x80, 0xFF, 0x80);
        QTest::newRow("HScroll2") << "HScroll2"
                                  << "" << QRect(480, 32, 105, 18) << none << none;
        QTest::newRow("Label22") << "Label22"
                                 << "おそい" << QRect(584, 32, 49, 17) << QColor(Qt::black) << QColor(0x80, 0xFF, 0x80);
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        auto* control = window->findChild<QWidget*>(name);
        QVERIFY(control);
        // The controls sit on the board, not directly on the window, so the expected rectangles
        // count from the board's corner.
        QCOMPARE(control->parentWidget(), window->board());
        QCOMPARE(designBox(control), pixels);
        // Scroll bars match neither cast; the empty text in their rows is therefore not compared.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QCOMPARE(button->text(), text);
        }
        if (background.isValid()) {
            // A plain child widget paints its palette's Window colour only with this flag set; the
            // right palette entry alone would not show on screen.
            QVERIFY(control->autoFillBackground());
            QCOMPARE(control->palette().color(QPalette::Window), background);
        }
        if (foreground.isValid())
            QCOMPARE(control->palette().color(QPalette::WindowText), foreground);
    }

    void scrollBars_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::newRow("sector count") << "HScroll1" << 3 << 250 << 3;
        QTest::newRow("speed at a third") << "HScroll2" << 0 << 30000 << 10000;
    }

    void scrollBars()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        auto* bar = window->findChild<QScrollBar*>(name);
        QVERIFY(bar);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), minimum);
        QCOMPARE(bar->maximum(), maximum);
        QCOMPARE(bar->value(), value);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 1);
        // Without tracking, valueChanged comes when a dragged slider is released, not at each step
        // of the drag.
        QVERIFY(!bar->hasTracking());
    }

    void keyboardOrderAndFocus()
    {
        QCOMPARE(window->focusWidget(), window->findChild<QWidget*>("HScroll1"));
        QStringList order;
        QWidget* w = window->findChild<QWidget*>("HScroll1");
        for (int k = 0; k < 5; ++k) {
            order << w->objectName();
            // Moves on at least once, then past widgets that Tab does not reach or that are
            // hidden. The focus chain is a ring holding every widget of the window, so labels and
            // containers have to be skipped here.
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window.get()));
        }
        QCOMPARE(order, (QStringList { "HScroll1", "HScroll2", "Command1", "Command2", "Command3" }));
    }

    void menuTree()
    {
        // Each entry: name, caption, shortcut; a submenu lists its items below it, indented.
        const QStringList expected = {
            "IDM_File|ファイル(&F)|",
            "  IDM_Sunpou|寸法を表示(&D)|",
            "  IDM_GazouHozon|黒板を画像で保存(&S)…|",
            "  IDM_HSP1|-|",
            "  IDM_Syuryo|終了(&E)|Ctrl+E",
            "IDM_GamenClr|画面ｸﾘｱ(&G)|",
            "IDM_GPyn|元図印刷(P)|",
            "IDM_Option|色の変更(&C)|",
            "IDM_Help|ﾍﾙﾌﾟ(&H)|",
            "  IDM_Atention|注意(&A)|",
            "  Sp|-|",
            "  IDM_Mokuteki|目的(&M)|Ctrl+M",
            "  IDM_QXKaihatu|ﾌﾟﾛｸﾞﾗﾑについて(&V)|",
            "  IDM_MYprg|私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ|",
            "  IDM_cp2|-|",
            "  IDM_Sousa|操作説明(&Q）|",
            "  IDM_Jugyo|授業で(&J)|",
            "  IDM_Haihu|配布など(&U)|",
        };
        // Puts one action into the form of the expected list. An action that opens a submenu is
        // named by its QMenu; an action without a shortcut ends in a bare bar, as in
        // "IDM_GamenClr|画面ｸﾘｱ(&G)|".
        auto describe = [](QAction* a, const QString& indent) {
            const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
            const QString caption = a->isSeparator() ? "-" : a->text();
            return indent + name + "|" + caption + "|" + a->shortcut().toString();
        };
        QStringList actual;
        for (QAction* top : window->menuBar()->actions()) {
            actual << describe(top, "");
            if (QMenu* menu = top->menu()) {
                // A QMenu by default hides separators that are doubled or stand at either end;
                // this setting must be off for each one to be shown.
                QVERIFY(!menu->separatorsCollapsible());
                for (QAction* item : menu->actions())
                    actual << describe(item, "  ");
            }
        }
        QCOMPARE(actual, expected);
    }

    void firstShowingDrawsTheCircle()
    {
        // Red upper half, light-blue lower half of three sectors around (1800, 3500).
        Board* board = window->board();
        // Heights grow downwards: 3500 - 900 lies above the centre. The second point is about 918
        // units from the centre, since 450² + 800² = 842500, and the third, 1700 below it, is
        // already bare board.
        QCOMPARE(board->colourAt(1800, 3500 - 900), Colour(Red));
        QCOMPARE(board->colourAt(1800 + 450, 3500 + 800), Colour(LightBlue));
        QCOMPARE(board->colourAt(1800, 3500 + 1700), Colour(Black));
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, its moc output has to be included after
// it, as the next line does.
SANSU_TEST(Form1LayoutTest)
#include "tst_form1layout.moc"
