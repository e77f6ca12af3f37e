/*
 * Exercises the KelvaOPT dialog with real mouse and key events, against a surface that records
 * drawing calls and a colour picker that returns scripted answers. The first test class follows
 * colours from the settings into the swatches and working values, through the picker, and back
 * into the settings or onto the board when the dialog closes. The second class checks the fixed
 * appearance: window flags, control boxes, fonts, lines, line breaks and tab order. Tests with a
 * _data partner run once for each row of it, with init() and cleanup() around each row, so a row
 * starts with fresh settings and a new dialog.
 */
#include "board/paintersurface.h"
#include "dialogs/kelvaopt.h"
#include "figure/figuresettings.h"
#include "figure/sectors.h"
#include "widgets/straightline.h"
#include "widgets/uistyle.h"

#include "designbox.h"
#include "recordingsurface.h"
#include "scriptedcolourpicker.h"
#include "testregistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include <memory>

namespace {

// The swatches that can change when a colour is picked. Label3 and Label6 are left out: no row of
// colourButton_data() expects them to be repainted.
const QStringList swatchNames = { "Label7", "Label8", "Label9", "Label10", "Label2", "Label5" };

// What the dialog shows at the centre of a control, in real pixels.
Colour shownAt(QWidget* dialog, QWidget* control)
{
    // grab() paints the dialog with its children into a pixmap, so a swatch hidden or covered by
    // another widget would show the wrong colour here. The mapped point is used directly as an
    // image pixel, which fits a device pixel ratio of 1.
    const QImage shot = dialog->grab().toImage();
    return fromQColor(shot.pixelColor(control->mapTo(dialog, control->rect().center())));
}

// Reads the palette only, which says what the swatch was told to show. The tests pair it with
// shownAt(), which says what was really painted.
Colour swatchColour(QWidget* swatch)
{
    return fromQColor(swatch->palette().color(QPalette::Window));
}

} // namespace

// The dialog on its own: what it shows, what the colour buttons change, what each way of
// closing it stores and draws.
class KelvaOPTTest : public QObject {
    Q_OBJECT

private:
    FigureSettings settings;
    RecordingSurface board;
    ScriptedColourPicker picker;
    // Declared after the three objects it is constructed with, so it is also destroyed before
    // them.
    std::unique_ptr<KelvaOPT> dialog;

    // Kept apart from init() so that a test can change the settings before the dialog is
    // constructed from them. QVERIFY leaves the function with a plain return, so this helper has
    // to return void.
    void open()
    {
        dialog = std::make_unique<KelvaOPT>(settings, board, picker);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // findChild gives null for an unknown name; firstOpeningShowsTheStartColours() checks for that
    // before it uses the label.
    QLabel* swatch(const QString& name) { return dialog->findChild<QLabel*>(name); }
    QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(name); }

    // Collects the four working colours under the names used in the "field" column of
    // colourButton_data(). Comparing whole maps also catches a button that changes a second colour
    // besides its own.
    std::map<QString, Colour> working() const
    {
        return { { "EditUpperLine", dialog->EditUpperLine() }, { "EditUpperFill", dialog->EditUpperFill() },
            { "EditLowerLine", dialog->EditLowerLine() }, { "EditLowerFill", dialog->EditLowerFill() } };
    }

private slots:
    void init()
    {
        settings = FigureSettings();
        settings.assignStartValues();
        // The test object and its board live on from one test to the next, so calls recorded
        // earlier would otherwise count against the next test.
        board.calls.clear();
        picker = ScriptedColourPicker();
    }

    // Destroys the dialog before the next init() assigns new values to the settings and picker it
    // was constructed with.
    void cleanup() { dialog.reset(); }

    void firstOpeningShowsTheStartColours()
    {
        open();
        // Label2 shares its colour with Label8, and Label5 with Label10: the right column shows
        // the fill colour as an outline.
        const std::map<QString, Colour> expected
            = { { "Label7", Black }, { "Label9", Black }, { "Label8", Red }, { "Label2", Red },
                  { "Label10", LightBlue }, { "Label5", LightBlue }, { "Label3", Black }, { "Label6", Black } };
        for (const auto& [name, colour] : expected) {
            QLabel* label = swatch(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(swatchColour(label), colour);
            QCOMPARE(shownAt(dialog.get(), label), colour);
        }
        QCOMPARE(working().at("EditUpperLine"), Colour(Black));
        QCOMPARE(working().at("EditUpperFill"), Colour(Red));
        QCOMPARE(working().at("EditLowerLine"), Colour(Black));
        QCOMPARE(working().at("EditLowerFill"), Colour(LightBlue));
        // Opening the dialog must not touch the board.
        QVERIFY(board.calls.empty());
    }

    // Each row names a button, the one working colour it may change and the swatches that follow
    // it. A fill colour appears in two swatches, an outline in one. A cancelled picker repaints
    // nothing, hence the empty lists.
    void colourButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("repainted");
        QTest::newRow("upper outline") << "Command2" << false << "EditUpperLine" << QStringList { "Label7" };
        QTest::newRow("upper fill") << "Command3" << false << "EditUpperFill" << QStringList { "Label8", "Label2" };
        QTest::newRow("lower outline") << "Command4" << false << "EditLowerLine" << QStringList { "Label9" };
        QTest::newRow("lower fill") << "Command5" << false << "EditLowerFill" << QStringList { "Label10", "Label5" };
        QTest::newRow("upper fill, picker cancelled") << "Command3" << true << "EditUpperFill" << QStringList {};
        QTest::newRow("lower outline, picker cancelled") << "Command4" << true << "EditLowerLine" << QStringList {};
    }

    void colourButton()
    {
        QFETCH(QString, button);
        QFETCH(bool, cancelled);
        QFETCH(QString, field);
        QFETCH(QStringList, repainted);
        const Colour picked = 0x30A050;
        // The start values make both outlines black, so a button that read or wrote the other
        // outline could go unnoticed. This has to be set before open().
        settings.ChosenLowerLine = 0x102030; // every working colour differs from the others and from the pick
        open();
        const std::map<QString, Colour> before = working();
        std::map<QString, Colour> swatchesBefore;
        for (const QString& name : swatchNames)
            swatchesBefore[name] = swatchColour(swatch(name));
        // An empty optional stands for a cancelled picker. The second branch spells out the
        // optional type because the conditional operator needs a common type for both.
        picker.answers.push_back(cancelled ? std::nullopt : std::optional<Colour>(picked));

        // The fetched string named button hides the member function of that name, so the lookup is
        // written out.
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);

        // The picker must open exactly once, starting from the button's current colour. For the
        // "lower outline" row that is 0x102030.
        QCOMPARE(picker.opened, std::vector<Colour> { before.at(field) });
        std::map<QString, Colour> expected = before;
        if (!cancelled)
            expected[field] = picked;
        QCOMPARE(working(), expected);
        // With Command3 and a pick of 0x30A050, Label8 and Label2 must show 0x30A050 while the
        // other four keep their earlier colours. With a cancelled pick all six keep them.
        for (const QString& name : swatchNames) {
            const Colour shown = repainted.contains(name) ? picked : swatchesBefore.at(name);
            QVERIFY2(swatchColour(swatch(name)) == shown, qPrintable(name));
            QVERIFY2(shownAt(dialog.get(), swatch(name)) == shown, qPrintable(name));
        }
        // A pick stays inside the dialog until it is closed; the board is not redrawn as a
        // preview.
        QVERIFY(board.calls.empty());
    }

    // Storing and redrawing are separate outcomes. "ＯＫ" stores but leaves the board alone, "ｷｬﾝｾﾙ"
    // redraws without storing, and Esc or closing the window does neither.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("picks");
        QTest::addColumn<bool>("stores");
        QTest::addColumn<bool>("redraws");
        QTest::newRow("ＯＫ after picks") << "ＯＫ" << true << true << false;
        QTest::newRow("ＯＫ without picks") << "ＯＫ" << false << true << false;
        QTest::newRow("ｷｬﾝｾﾙ after picks") << "ｷｬﾝｾﾙ" << true << false << true;
        QTest::newRow("Esc after picks") << "Esc" << true << false << false;
        QTest::newRow("window closed after picks") << "close" << true << false << false;
    }

    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, picks);
        QFETCH(bool, stores);
        QFETCH(bool, redraws);
        // The sector count and the colours set by SetColors() are in place before the copy is
        // taken, so old is the full state that a rejected dialog must leave behind. The count of
        // 20 is under the limit of 100 named in the dialog's rule text.
        settings.setSectorCount(20);
        settings.SetColors();
        const FigureSettings old = settings;
        // Four different values, so two colours stored in each other's place would show up in the
        // comparison.
        const Colour upperLine = 0x00FF00, upperFill = 0x00FFFF, lowerLine = 0xFF00FF, lowerFill = 0xFFFF00;
        open();
        if (picks) {
            // The answers stand in the order in which the buttons are clicked below: upper
            // outline, upper fill, lower outline, lower fill. Changing one order means changing
            // the other.
            picker.answers = { upperLine, upperFill, lowerLine, lowerFill };
            for (const char* name : { "Command2", "Command3", "Command4", "Command5" })
                QTest::mouseClick(button(name), Qt::LeftButton);
        }

        // The strings must match the "how" column character for character, full-width and
        // half-width forms included, because any other value falls through to closing the window.
        if (how == "ＯＫ")
            QTest::mouseClick(button("Command1"), Qt::LeftButton);
        else if (how == "ｷｬﾝｾﾙ")
            QTest::mouseClick(button("Command6"), Qt::LeftButton);
        else if (how == "Esc")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();

        // The dialog is still read after it has closed, and cleanup() destroys it later, so it
        // must not delete itself on closing.
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(stores ? QDialog::Accepted : QDialog::Rejected));
        FigureSettings expected = old;
        // After "ＯＫ" the settings must hold the picks and also the colours that SetColors() yields
        // from them. "ＯＫ" without picks is accepted too, but leaves all eight colours as they
        // were.
        if (stores && picks) {
            expected.ChosenUpperLine = upperLine;
            expected.ChosenUpperFill = upperFill;
            expected.ChosenLowerLine = lowerLine;
            expected.ChosenLowerFill = lowerFill;
            expected.SetColors();
        }
        // Puts the four chosen colours and the four from SetColors() into one list, so that a
        // single comparison covers them.
        const auto colours = [](const FigureSettings& s) {
            return std::vector<Colour> { s.ChosenUpperLine, s.ChosenUpperFill, s.ChosenLowerLine, s.ChosenLowerFill,
                s.UpperLine, s.UpperFill, s.LowerLine, s.LowerFill };
        };
        QCOMPARE(colours(settings), colours(expected));
        QCOMPARE(settings.SectorCount(), std::int16_t(20));

        // "ｷｬﾝｾﾙ" clears the board and draws the divided circle in the old colours; nothing else draws.
        RecordingSurface redraw;
        // The expected drawing is made by running the same steps on a second surface. For the rows
        // without a redraw it stays empty, and the size comparison then demands that the board
        // received no call at all.
        if (redraws) {
            redraw.clear();
            DrawDividedCircle(redraw, old);
        }
        // Equal sizes are required first, because the loop uses one index for both lists.
        QCOMPARE(board.calls.size(), redraw.calls.size());
        for (std::size_t i = 0; i < redraw.calls.size(); ++i) {
            const auto& a = board.calls[i];
            const auto& b = redraw.calls[i];
            QVERIFY2(a.kind == b.kind && a.outline == b.outline && a.fill == b.fill && a.start == b.start
                    && a.end == b.end && a.x == b.x && a.y == b.y && a.radius == b.radius,
                qPrintable(QString("call %1").arg(i)));
        }
    }
};

// Window, controls and keyboard order as designed.
class KelvaOPTLayoutTest : public QObject {
    Q_OBJECT

private:
    FigureSettings settings;
    RecordingSurface board;
    ScriptedColourPicker picker;
    std::unique_ptr<KelvaOPT> dialog;

private slots:
    // Runs once before the first dialog is built. fonts() later compares the labels' fallback
    // faces with the application font set here.
    void initTestCase() { ui::applyDefaultFont(); }

    // Unlike the first class, every test here wants the dialog in its start state, so it is opened
    // here. If the exposure check fails, QtTest skips the test function.
    void init()
    {
        settings = FigureSettings();
        settings.assignStartValues();
        dialog = std::make_unique<KelvaOPT>(settings, board, picker);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void cleanup() { dialog.reset(); }

    void window()
    {
        QCOMPARE(dialog->objectName(), QString("KelvaOPT"));
        QCOMPARE(dialog->windowTitle(), QString("オプション"));
        const Qt::WindowFlags flags = dialog->windowFlags();
        // The mask strips the hint bits, leaving the window type alone to compare; the hints are
        // checked one by one below.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        // Without a window manager the frame is empty: the outer rectangle is the client's.
        QCOMPARE(dialog->frameGeometry(), QRect(55, 87, 467, 318));
        QVERIFY(dialog->autoFillBackground());
        QCOMPARE(dialog->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
        // The pixel at (5, 5) is clear of all controls, since the nearest one, Label15, starts at
        // (24, 16). Colour holds red in its lowest byte and blue in its highest, so QColor(0xC0,
        // 0xC0, 0xFF) becomes 0xFFC0C0.
        QCOMPARE(fromQColor(dialog->grab().toImage().pixelColor(5, 5)), Colour(0xFFC0C0));
    }

    // Boxes are relative to the parent in the second column. Label7 at (112, 48) inside Frame1 at
    // (24, 112) therefore lies at (136, 160) in the window.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels"); // the design's twips divided by 15
        QTest::addColumn<QColor>("background"); // invalid: the style's own; swatches are tested on their own
        const QColor none, green(0xC0, 0xFF, 0xC0), cyan(0xC0, 0xFF, 0xFF), black(Qt::black);
        // The two literals join into one string. The run of full-width spaces between the
        // sentences belongs to the text, and ruleTextBreaksAfterTheRunOfSpaces() relies on it for
        // the line break.
        const QString rule
            = "　色の設定は、等分数が１００未満の時を基準にしています。　　　　　　　　　　　　　"
              "１００以上の時は、見づらくなるため、中を塗っていた色（中ぬり）を外枠の色（わく線）にします。";
        QTest::newRow("Label15") << "Label15"
                                 << "KelvaOPT" << rule << QRect(24, 16, 329, 89) << green;
        QTest::newRow("Frame1") << "Frame1"
                                << "KelvaOPT"
                                << "色" << QRect(24, 112, 329, 185) << cyan;
        QTest::newRow("Command1") << "Command1"
                                  << "KelvaOPT"
                                  << "ＯＫ" << QRect(384, 32, 65, 41) << none;
        QTest::newRow("Command6") << "Command6"
                                  << "KelvaOPT"
                                  << "ｷｬﾝｾﾙ" << QRect(384, 88, 65, 25) << none;
        QTest::newRow("Label11") << "Label11"
                                 << "Frame1"
                                 << "3＜等分数＜100の時" << QRect(40, 16, 145, 17) << cyan;
        QTest::newRow("Label12") << "Label12"
                                 << "Frame1"
                                 << "(100以上の時)" << QRect(208, 16, 81, 17) << cyan;
        QTest::newRow("Label1") << "Label1"
                                << "Frame1"
                                << "上" << QRect(16, 40, 17, 17) << cyan;
        QTest::newRow("Command2") << "Command2"
                                  << "Frame1"
                                  << "わく線" << QRect(40, 40, 57, 25) << none;
        QTest::newRow("Label7") << "Label7"
                                << "Frame1"
                                << "" << QRect(112, 48, 73, 17) << none;
        QTest::newRow("Label2") << "Label2"
                                << "Frame1"
                                << "" << QRect(216, 48, 49, 17) << none;
        QTest::newRow("Command3") << "Command3"
                                  << "Frame1"
                                  << "中ぬり" << QRect(40, 72, 57, 25) << none;
        QTest::newRow("Label8") << "Label8"
                                << "Frame1"
                                << "" << QRect(112, 80, 73, 17) << none;
        QTest::newRow("Label3") << "Label3"
                                << "Frame1"
                                << "Label3" << QRect(216, 80, 33, 17) << black;
        QTest::newRow("Label13") << "Label13"
                                 << "Frame1"
                                 << "つねに黒" << QRect(248, 80, 65, 17) << cyan;
        QTest::newRow("Label4") << "Label4"
                                << "Frame1"
                                << "下" << QRect(16, 112, 17, 17) << cyan;
        QTest::newRow("Command4") << "Command4"
                                  << "Frame1"
                                  << "わく線" << QRect(40, 112, 57, 25) << none;
        QTest::newRow("Label9") << "Label9"
                                << "Frame1"
                                << "" << QRect(112, 112, 73, 17) << none;
        QTest::newRow("Label5") << "Label5"
                                << "Frame1"
                                << "" << QRect(216, 112, 49, 17) << none;
        QTest::newRow("Command5") << "Command5"
                                  << "Frame1"
                                  << "中ぬり" << QRect(40, 144, 57, 25) << none;
        QTest::newRow("Label10") << "Label10"
                                 << "Frame1"
                                 << "" << QRect(112, 144, 73, 17) << none;
        QTest::newRow("Label6") << "Label6"
                                << "Frame1"
                                << "Label6" << QRect(216, 144, 33, 17) << black;
        QTest::newRow("Label14") << "Label14"
                                 << "Frame1"
                                 << "つねに黒" << QRect(248, 144, 65, 17) << cyan;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        QFETCH(QColor, background);
        // Looked up as a plain QWidget so that one test serves labels, buttons and the group box;
        // the casts below tell them apart.
        auto* control = dialog->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(designBox(control), pixels);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            // Labels must refuse focus, or they would turn up in the tab order between the
            // buttons.
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QCOMPARE(label->wordWrap(), name == "Label15");
            // Black text on black for the swatches of the right column; the style's black elsewhere.
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
        } else {
            // The table holds only labels, push buttons and Frame1, so whatever reaches this
            // branch has to be a group box. A row for another kind of widget needs a branch of its
            // own.
            QCOMPARE(qobject_cast<QGroupBox*>(control)->title(), text);
        }
        if (background.isValid()) {
            // Without this flag a child widget does not fill itself with its palette's window
            // colour, so the palette check alone would not prove that the colour is seen.
            QVERIFY(control->autoFillBackground());
            QCOMPARE(control->palette().color(QPalette::Window), background);
            // The style shades the inside of a group box's frame; above it the plain background shows.
            const QPoint probe = qobject_cast<QGroupBox*>(control) ? QPoint(control->width() - 2, 1)
                                                                   : QPoint(1, control->height() - 2);
            // The probe sits near a corner, away from the middle of the text. For a label 17
            // pixels high it is the point (1, 15).
            QCOMPARE(dialog->grab().toImage().pixelColor(control->mapTo(dialog.get(), probe)), background);
        }
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        // A double, because 9.75 is not a whole number of points; the test reads pointSizeF() for
        // the same reason.
        QTest::addColumn<double>("pointSize");
        QTest::newRow("Label11") << "Label11" << 12.0;
        QTest::newRow("Label12") << "Label12" << 9.75;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(double, pointSize);
        const QFont font = dialog->findChild<QLabel*>(name)->font();
        QCOMPARE(font.pointSizeF(), pointSize);
        QCOMPARE(font.families().value(0), QString("FA ｺﾞｼｯｸ"));
        // Where the face is missing one of the program's Japanese gothic faces stands in.
        const QStringList fallbacks = QApplication::font().families();
        // The first family is the face asked for, and the rest must be the application's own list
        // in the same order. That gives these two labels the same substitutes as the rest of the
        // program.
        QCOMPARE(font.families().mid(1), fallbacks);
        // QFontInfo reports the face really in use, which depends on the fonts installed, so
        // either the wanted face or a listed fallback passes.
        const QString used = QFontInfo(font).family();
        QVERIFY2(used == "FA ｺﾞｼｯｸ" || fallbacks.contains(used), qPrintable(used));
    }

    void lines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QLine>("pixels");
        QTest::addColumn<int>("width");
        // The design's twips, 15 to a pixel: (0, 1560)-(4920, 1560), (2760, 1320)-(3240, 840), (2760, 2280)-(3240,
        // 1800).
        QTest::newRow("Line3 between the halves") << "Line3" << QLine(0, 104, 328, 104) << 3;
        // Each thin line ties a fill swatch to its copy in the right column. Line1 runs from (184,
        // 88), level with the middle of Label8, up to (216, 56), level with the middle of Label2.
        // Line2 does the same for Label10 and Label5. Moving a swatch means moving its line.
        QTest::newRow("Line1 upper") << "Line1" << QLine(184, 88, 216, 56) << 1;
        QTest::newRow("Line2 lower") << "Line2" << QLine(184, 152, 216, 120) << 1;
    }

    void lines()
    {
        QFETCH(QString, name);
        QFETCH(QLine, pixels);
        QFETCH(int, width);
        auto* line = dialog->findChild<StraightLine*>(name);
        QVERIFY(line);
        QCOMPARE(line->parentWidget()->objectName(), QString("Frame1"));
        QCOMPARE(line->line(), pixels);
        QCOMPARE(line->colour(), Colour(0xFFC0C0));
        QCOMPARE(line->lineWidth(), width);
        // Drawn on the frame in the dialog's blue, as wide as its width and no wider.
        const QImage shot = dialog->grab().toImage();
        // The end points are in the frame's coordinates, so the middle is mapped from the frame to
        // the dialog before it is used on the picture. For Line1 the middle is (200, 72) in the
        // frame.
        const QPoint middle = line->parentWidget()->mapTo(dialog.get(), pixels.center());
        QCOMPARE(shot.pixelColor(middle), QColor(0xC0, 0xC0, 0xFF));
        // Integer division gives the reach on either side: width 3 checks the offsets -1, 0 and 1,
        // width 1 only the middle pixel.
        for (int dy = -width / 2; dy <= width / 2; ++dy)
            QCOMPARE(shot.pixelColor(middle + QPoint(0, dy)), QColor(0xC0, 0xC0, 0xFF));
        // One pixel next to the line is left unchecked. The probes lie 3 pixels from the middle
        // for width 3, and 2 pixels for width 1.
        QVERIFY(shot.pixelColor(middle + QPoint(0, width / 2 + 2)) != QColor(0xC0, 0xC0, 0xFF));
        QVERIFY(shot.pixelColor(middle - QPoint(0, width / 2 + 2)) != QColor(0xC0, 0xC0, 0xFF));
    }

    void ruleTextBreaksAfterTheRunOfSpaces()
    {
        // Laid out as the label lays it out, the second sentence starts a line of its own.
        auto* label = dialog->findChild<QLabel*>("Label15");
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList starts;
        layout.beginLayout();
        // createLine() returns an invalid line once the text is used up. The width has to be set
        // on each line before the next is created, since it decides how many characters the line
        // takes and so where the next one starts.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            starts << label->text().mid(line.textStart(), 3);
        }
        layout.endLayout();
        // Three characters identify each line start. The third line must begin with the second
        // sentence itself, so the spaces have to stay at the end of line two. value() yields an
        // empty string if there are too few lines, which fails the comparison without an index
        // error.
        QCOMPARE(starts.value(0), QString("　色の"));
        QCOMPARE(starts.value(1), QString("準にし"));
        QCOMPARE(starts.value(2), QString("１００"));
    }

    void keyboardOrderAndFocus()
    {
        auto* ok = dialog->findChild<QWidget*>("Command1");
        QCOMPARE(dialog->focusWidget(), ok);
        QStringList order;
        QWidget* w = ok;
        // Seven steps for six buttons: the last must arrive back at Command1, which shows that the
        // order is a closed ring.
        for (int k = 0; k < 7; ++k) {
            order << w->objectName();
            // The focus chain also holds widgets that Tab does not stop at, such as the labels, so
            // these are stepped over. The step comes before the test, otherwise the walk would
            // never leave the current button. It ends at the latest on returning to a button that
            // qualifies.
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(dialog.get()));
        }
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(order,
            (QStringList { "Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1" }));
    }
};

// Both classes carry Q_OBJECT in a source file, so the moc output is included below, after their
// definitions.
SANSU_TEST(KelvaOPTTest)
SANSU_TEST(KelvaOPTLayoutTest)
#include "tst_kelvaopt.moc"
