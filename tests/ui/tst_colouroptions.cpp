/*
 * Works the colour dialog from the main window's menu and checks both the stored choices and the
 * pixels on the board. Before each test init() makes fresh settings, a scripted picker with four
 * answers and a new window. A test sets the sector count, runs its steps while the dialog is open,
 * and then collects the colours seen in each half of the circle.
 */
#include "board/board.h"
#include "board/paintersurface.h"
#include "dialogs/kelvaopt.h"
#include "figure/figuresettings.h"
#include "figure/sectors.h"
#include "figure/units.h"
#include "mainwindow/form1.h"

#include "scriptedcolourpicker.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace {

// All four differ from each other and from the start colours, so a choice that lands in the wrong
// place shows up.
const Colour upperLine = 0x00FF00, upperFill = 0x00FFFF, lowerLine = 0xFF00FF, lowerFill = 0xFFFF00;

// The sets are compared exactly: a single blended or stray pixel adds a member and fails the test.
struct Halves {
    std::set<Colour> upper;
    std::set<Colour> lower;
};

// The colours the board shows inside the circle, above and below its horizontal diameter
// (which both halves' radii touch).
Halves coloursOnTheBoard(const Board& board, const FigureSettings& s)
{
    const QImage picture = board.picture();
    // The settings hold twips and the picture is in pixels, hence the division.
    const double cx = s.CenterX / double(units::twipsPerPixel), cy = s.CenterY / double(units::twipsPerPixel);
    // Stops 3 pixels short of the rim, so that the circle's edge and the background stay out of
    // the sets.
    const double r = s.Radius / double(units::twipsPerPixel) - 3;
    Halves halves;
    for (int y = int(cy - r); y <= int(cy + r); ++y)
        for (int x = int(cx - r); x <= int(cx + r); ++x) {
            // Each pixel is judged by its centre. With cy at 200, row 202 has dy 2.5 and is
            // skipped as too near the diameter, while row 203 has dy 3.5 and counts as lower.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (std::hypot(dx, dy) >= r || std::abs(dy) <= 3)
                continue;
            (dy < 0 ? halves.upper : halves.lower).insert(fromQColor(picture.pixelColor(x, y)));
        }
    return halves;
}

} // namespace

// The colour options as the main window opens them from its menu, with real pixels on the board.
class ColourOptionsTest : public QObject {
    Q_OBJECT

private:
    FigureSettings settings;
    ScriptedColourPicker picker;
    std::unique_ptr<Form1> window;

    // Opens the dialog from the menu and runs the steps while it is open; it is closed
    // afterwards if the steps left it open.
    void throughTheMenu(const std::function<void(KelvaOPT&)>& steps)
    {
        bool ran = false;
        // The steps are queued before the trigger because trigger() does not return while the
        // modal dialog is open; the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = qobject_cast<KelvaOPT*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ran = true;
            steps(*dialog);
            // A dialog left open would keep trigger() from returning, and the test would hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        window->findChild<QAction*>("IDM_Option")->trigger();
        QVERIFY2(ran, "the colour options did not open");
    }

    static void click(KelvaOPT& dialog, const char* button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    static void pickAll(KelvaOPT& dialog)
    {
        // The order must match the picker's answers in init(): upper line, upper fill, lower line,
        // lower fill.
        for (const char* name : { "Command2", "Command3", "Command4", "Command5" })
            click(dialog, name);
    }

    // What the sector scroll bar does with a new count.
    void moveSectorCount(std::int16_t n)
    {
        // The colours depend on the count, so SetColors() comes after it and before the drawing.
        // The board is cleared so that no pixels of the old division reach the sets.
        settings.setSectorCount(n);
        settings.SetColors();
        window->board()->clear();
        DrawDividedCircle(*window->board(), settings);
    }

    Halves shown() const { return coloursOnTheBoard(*window->board(), settings); }

private slots:
    void init()
    {
        // The settings are put back before the window is built on them, so that no choice from an
        // earlier test carries over.
        settings = FigureSettings();
        settings.assignStartValues();
        picker = ScriptedColourPicker();
        picker.answers = { upperLine, upperFill, lowerLine, lowerFill };
        window = std::make_unique<Form1>(settings);
        window->setColourPicker(picker);
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Removes the window before the next init() replaces the settings and the picker it was given.
    void cleanup() { window.reset(); }

    void okWith20SectorsDrawsTheChosenColours()
    {
        moveSectorCount(20);
        throughTheMenu([](KelvaOPT& dialog) {
            pickAll(dialog);
            // Command1 confirms the dialog; Command6, used further down, cancels it.
            click(dialog, "Command1");
        });
        QCOMPARE(settings.ChosenUpperLine, upperLine);
        QCOMPARE(settings.ChosenUpperFill, upperFill);
        QCOMPARE(settings.ChosenLowerLine, lowerLine);
        QCOMPARE(settings.ChosenLowerFill, lowerFill);
        const Halves halves = shown();
        QCOMPARE(halves.upper, (std::set<Colour> { upperLine, upperFill }));
        QCOMPARE(halves.lower, (std::set<Colour> { lowerLine, lowerFill }));
    }

    void okWith120SectorsOutlinesInTheFillColours()
    {
        moveSectorCount(120);
        throughTheMenu([](KelvaOPT& dialog) {
            pickAll(dialog);
            click(dialog, "Command1");
        });
        // Outlines in the chosen fill colours, interiors black.
        Halves halves = shown();
        QCOMPARE(halves.upper, (std::set<Colour> { upperFill, Black }));
        QCOMPARE(halves.lower, (std::set<Colour> { lowerFill, Black }));

        // Back at 50 sectors the chosen line colours return, which shows that drawing 120 sectors
        // did not overwrite the stored choices.
        moveSectorCount(50);
        halves = shown();
        QCOMPARE(halves.upper, (std::set<Colour> { upperLine, upperFill }));
        QCOMPARE(halves.lower, (std::set<Colour> { lowerLine, lowerFill }));
    }

    void cancelAfterPicksKeepsTheStoredChoices()
    {
        moveSectorCount(20);
        throughTheMenu([](KelvaOPT& dialog) {
            pickAll(dialog);
            click(dialog, "Command6");
        });
        // The converted constants give both sides of the comparison the same type.
        QCOMPARE(settings.ChosenUpperLine, Colour(Black));
        QCOMPARE(settings.ChosenUpperFill, Colour(Red));
        QCOMPARE(settings.ChosenLowerLine, Colour(Black));
        QCOMPARE(settings.ChosenLowerFill, Colour(LightBlue));
        Halves halves = shown();
        QCOMPARE(halves.upper, (std::set<Colour> { Black, Red }));
        QCOMPARE(halves.lower, (std::set<Colour> { Black, LightBlue }));

        // The next opening starts from the stored choices, not from the dropped picks.
        picker.opened.clear();
        std::vector<Colour> swatches;
        throughTheMenu([&](KelvaOPT& dialog) {
            // Read before any pick. The first four labels show the stored choices in picking
            // order, and the last two repeat the upper and lower fill.
            for (const char* name : { "Label7", "Label8", "Label9", "Label10", "Label2", "Label5" })
                swatches.push_back(fromQColor(dialog.findChild<QLabel*>(name)->palette().color(QPalette::Window)));
            // With no answers left each pick returns the colour it was opened with, so the four
            // clicks change nothing and only record where each button starts.
            picker.answers.clear();
            pickAll(dialog);
            click(dialog, "Command6");
        });
        QCOMPARE(swatches, (std::vector<Colour> { Black, Red, Black, LightBlue, Red, LightBlue }));
        QCOMPARE(picker.opened, (std::vector<Colour> { Black, Red, Black, LightBlue }));
    }
};

SANSU_TEST(ColourOptionsTest)
#include "tst_colouroptions.moc"
