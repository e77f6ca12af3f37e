/*
 * Lets the user edit the outline and fill colours of an upper and a lower half on working copies.
 * The constructor creates the controls first and loads the copies from the settings afterwards,
 * because loading also paints the swatches. A colour button runs pickColour, which changes one
 * copy and repaints the swatches given for it. Command1 writes the four copies to the settings and
 * calls SetColors; Command6 leaves the settings alone and redraws the board. Settings, board and
 * picker are references and must outlive the dialog.
 */
#include "dialogs/kelvaopt.h"

#include "figure/boarddescription.h"
#include "figure/figuresettings.h"
#include "figure/sectors.h"
#include "widgets/colourpicker.h"
#include "widgets/straightline.h"
#include "widgets/uistyle.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ruleLineLength = 20;

const design::Window& kelvaoptDesign()
{
    return design::window("KelvaOPT");
}

const design::Control& part(const char* name)
{
    return design::control(kelvaoptDesign(), name);
}

// The design's "FA ｺﾞｼｯｸ"; where it is missing the program's Japanese gothic faces stand in.
QFont faGothic(double pointSize)
{
    QFont font = ui::systemFont(pointSize, false);
    // Qt tries the families in order, so the existing ones stay behind the new first choice as
    // fallbacks.
    font.setFamilies(QStringList { "FA ｺﾞｼｯｸ" } + font.families());
    return font;
}

// What a swatch shows, for assistive technology: the design's name, then its colour's.
void showSwatch(QLabel* swatch, Colour colour)
{
    ui::setBackground(swatch, colour);
    // The swatch's object name is the key to its design entry, so it must stay the control's name.
    const design::Control& design = design::control(kelvaoptDesign(), swatch->objectName().toStdString());
    swatch->setAccessibleName(
        QString::fromUtf8(design.accessibleName) + " " + QString::fromStdString(colourName(colour)));
}

} // namespace

// The names of one half's controls in the colour frame.
struct KelvaOPT::HalfDesign {
    const char* title;
    const char* lineButton;
    const char* lineSwatch;
    const char* fillAsLineSwatch;
    const char* fillButton;
    const char* fillSwatch;
    const char* blackSwatch;
    const char* alwaysBlack;
};

KelvaOPT::KelvaOPT(FigureSettings& settings, Surface& board, ColourPicker& picker, QWidget* parent)
    : QDialog(parent)
    , settings(settings)
    , board(board)
    , picker(picker)
{
    setWindowFlags(ui::dialogFrame);
    ui::applyDesign(this, kelvaoptDesign());
    createControls();
    ui::placeWindow(this, kelvaoptDesign().rect);
    opening();
}

void KelvaOPT::createControls()
{
    auto* Label15 = ui::label(this, part("Label15"));
    Label15->setWordWrap(true);
    // The text is laid out for 20 full-width characters a line: the run of spaces then ends the
    // first sentence's line and "１００以上" starts a line of its own.
    QFont ruleFont = Label15->font();
    // The label must already have its designed width here. Integer division rounds down, so the
    // line still fits: a width of 415 pixels would give 20-pixel characters, and 20 of them take
    // 400.
    ruleFont.setPixelSize(Label15->width() / ruleLineLength);
    Label15->setFont(ruleFont);

    auto* Frame1 = new QGroupBox(QString::fromUtf8(part("Frame1").text), this);
    ui::applyDesign(Frame1, part("Frame1"));

    auto* Command1 = ui::button(this, part("Command1"));
    auto* Command6 = ui::button(this, part("Command6"));

    QWidget* f = Frame1;
    ui::label(f, part("Label11"))->setFont(faGothic(12));
    ui::label(f, part("Label12"))->setFont(faGothic(9.75));

    static constexpr HalfDesign upperDesign { "Label1", "Command2", "Label7", "Label2", "Command3", "Label8", "Label3",
        "Label13" };
    static constexpr HalfDesign lowerDesign { "Label4", "Command4", "Label9", "Label5", "Command5", "Label10", "Label6",
        "Label14" };
    // The working colours are passed by reference and the click handlers keep those references, so
    // they must be members that live as long as the buttons, not locals.
    upper = createHalf(f, upperDesign, editUpperLine, editUpperFill);
    lower = createHalf(f, lowerDesign, editLowerLine, editLowerFill);
    for (const design::Line& l : kelvaoptDesign().lines)
        new StraightLine(f, l.name, l.x1, l.y1, l.x2, l.y2, l.colour, l.width);

    connect(Command1, &QPushButton::clicked, this, &KelvaOPT::confirm);
    connect(Command6, &QPushButton::clicked, this, &KelvaOPT::cancel);

    ui::setTabOrder(this, kelvaoptDesign());
    Command1->setFocus();
}

KelvaOPT::Half KelvaOPT::createHalf(QWidget* f, const HalfDesign& d, Colour& line, Colour& fill)
{
    Half half;
    ui::label(f, part(d.title));
    half.lineButton = ui::button(f, part(d.lineButton));
    half.line = ui::label(f, part(d.lineSwatch));
    half.fillAsLine = ui::label(f, part(d.fillAsLineSwatch));
    half.fillButton = ui::button(f, part(d.fillButton));
    half.fill = ui::label(f, part(d.fillSwatch));
    ui::label(f, part(d.blackSwatch));
    ui::label(f, part(d.alwaysBlack));

    // The handler refers to the caller's colour but copies half, which is a local about to go out
    // of scope. The copy is taken now, so the swatch pointers it uses must be set before this
    // connection is made.
    connect(half.lineButton, &QPushButton::clicked, this, [this, &line, half] { pickColour(line, { half.line }); });
    // The fill is shown twice, as itself and as the outline in the second column, so one pick has
    // to repaint both swatches.
    connect(half.fillButton, &QPushButton::clicked, this, [this, &fill, half] {
        pickColour(fill, { half.fill, half.fillAsLine });
    });
    return half;
}

void KelvaOPT::showSwatches(const Half& half, Colour line, Colour fill)
{
    showSwatch(half.line, line);
    showSwatch(half.fill, fill);
    showSwatch(half.fillAsLine, fill);
}

void KelvaOPT::opening()
{
    editUpperLine = settings.ChosenUpperLine;
    editUpperFill = settings.ChosenUpperFill;
    editLowerLine = settings.ChosenLowerLine;
    editLowerFill = settings.ChosenLowerFill;
    showSwatches(upper, editUpperLine, editUpperFill);
    showSwatches(lower, editLowerLine, editLowerFill);
}

void KelvaOPT::pickColour(Colour& working, std::initializer_list<QLabel*> swatches)
{
    // The picker starts from the current working colour, and whatever it returns replaces that
    // colour. The settings stay untouched until confirm.
    working = picker.pick(this, working);
    for (QLabel* swatch : swatches)
        showSwatch(swatch, working);
}

void KelvaOPT::confirm()
{
    settings.ChosenUpperLine = editUpperLine;
    settings.ChosenLowerLine = editLowerLine;
    settings.ChosenUpperFill = editUpperFill;
    settings.ChosenLowerFill = editLowerFill;
    // Called after all four assignments so that it sees the complete new choice and not a mix of
    // old and new colours.
    settings.SetColors();
    accept();
}

void KelvaOPT::cancel()
{
    // Ends the dialog before the redraw. The working copies are simply dropped, since they were
    // never written to the settings.
    reject();
    // The figure the dialog covered is made whole again in the colours as they were.
    board.clear();
    DrawDividedCircle(board, settings);
}
