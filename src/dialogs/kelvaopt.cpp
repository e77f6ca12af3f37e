#include "dialogs/kelvaopt.h"

#include "figure/figuresettings.h"
#include "figure/sectors.h"
#include "widgets/colourpicker.h"
#include "widgets/straightline.h"
#include "widgets/uistyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ruleLineLength = 20;

constexpr Colour dialogBlue = 0xFFC0C0;
constexpr Colour noteGreen = 0xC0FFC0;
constexpr Colour frameCyan = 0xFFFFC0;

// The design's "FA ｺﾞｼｯｸ"; where it is missing the program's Japanese gothic faces stand in.
QFont faGothic(double pointSize)
{
    QFont font = ui::systemFont(pointSize, false);
    font.setFamilies(QStringList { "FA ｺﾞｼｯｸ" } + font.families());
    return font;
}

QString ruleText()
{
    const QChar space(0x3000);
    return QString(space) + "色の設定は、等分数が１００未満の時を基準にしています。" + QString(13, space)
        + "１００以上の時は、見づらくなるため、中を塗っていた色（中ぬり）を外枠の色（わく線）にします。";
}

} // namespace

// Where one half's controls stand in the colour frame, in twips: the upper half's swatches sit a
// little below their buttons, the lower half's level with them.
struct KelvaOPT::HalfDesign {
    const char* titleName;
    const char* title;
    const char* lineButton;
    const char* lineSwatch;
    const char* fillAsLineSwatch;
    const char* fillButton;
    const char* fillSwatch;
    const char* blackSwatch; // its text is its name, black on black
    const char* alwaysBlack;
    int lineTop;
    int lineSwatchTop;
    int fillTop;
    int fillSwatchTop;
};

KelvaOPT::KelvaOPT(FigureSettings& settings, Surface& board, ColourPicker& picker, QWidget* parent)
    : QDialog(parent)
    , settings(settings)
    , board(board)
    , picker(picker)
{
    setObjectName("KelvaOPT");
    setWindowTitle("オプション");
    setWindowFlags(ui::dialogFrame);
    ui::setBackground(this, dialogBlue);
    createControls();
    ui::placeWindow(this, 825, 1305, 7005, 4770);
    opening();
}

void KelvaOPT::createControls()
{
    auto* Label15 = ui::label(this, "Label15", ruleText(), noteGreen);
    Label15->setWordWrap(true);
    ui::place(Label15, 360, 240, 4935, 1335);
    // The text is laid out for 20 full-width characters a line: the run of spaces then ends the
    // first sentence's line and "１００以上" starts a line of its own.
    QFont ruleFont = Label15->font();
    ruleFont.setPixelSize(Label15->width() / ruleLineLength);
    Label15->setFont(ruleFont);

    auto* Frame1 = new QGroupBox("色", this);
    Frame1->setObjectName("Frame1");
    ui::setBackground(Frame1, frameCyan);
    ui::place(Frame1, 360, 1680, 4935, 2775);

    auto* Command1 = ui::button(this, "Command1", "ＯＫ");
    ui::place(Command1, 5760, 480, 975, 615);
    auto* Command6 = ui::button(this, "Command6", "ｷｬﾝｾﾙ");
    ui::place(Command6, 5760, 1320, 975, 375);

    QWidget* f = Frame1;
    auto* Label11 = ui::label(f, "Label11", "3＜等分数＜100の時", frameCyan);
    Label11->setFont(faGothic(12));
    ui::place(Label11, 600, 240, 2175, 255);
    auto* Label12 = ui::label(f, "Label12", "(100以上の時)", frameCyan);
    Label12->setFont(faGothic(9.75));
    ui::place(Label12, 3120, 240, 1215, 255);

    static constexpr HalfDesign upperDesign { "Label1", "上", "Command2", "Label7", "Label2", "Command3", "Label8",
        "Label3", "Label13", 600, 720, 1080, 1200 };
    static constexpr HalfDesign lowerDesign { "Label4", "下", "Command4", "Label9", "Label5", "Command5", "Label10",
        "Label6", "Label14", 1680, 1680, 2160, 2160 };
    upper = createHalf(f, upperDesign, editUpperLine, editUpperFill);
    // Width 3 px marks the divider between the halves.
    new StraightLine(f, "Line3", 0, 1560, 4920, 1560, dialogBlue, 3);
    lower = createHalf(f, lowerDesign, editLowerLine, editLowerFill);
    new StraightLine(f, "Line1", 2760, 1320, 3240, 840, dialogBlue);
    new StraightLine(f, "Line2", 2760, 2280, 3240, 1800, dialogBlue);

    connect(Command1, &QPushButton::clicked, this, &KelvaOPT::confirm);
    connect(Command6, &QPushButton::clicked, this, &KelvaOPT::cancel);

    setTabOrder(Command1, upper.lineButton);
    setTabOrder(upper.lineButton, upper.fillButton);
    setTabOrder(upper.fillButton, lower.lineButton);
    setTabOrder(lower.lineButton, lower.fillButton);
    setTabOrder(lower.fillButton, Command6);
    Command1->setFocus();
}

KelvaOPT::Half KelvaOPT::createHalf(QWidget* f, const HalfDesign& d, Colour& line, Colour& fill)
{
    Half half;
    ui::place(ui::label(f, d.titleName, d.title, frameCyan), 240, d.lineTop, 255, 255);
    half.lineButton = ui::button(f, d.lineButton, "わく線");
    ui::place(half.lineButton, 600, d.lineTop, 855, 375);
    half.line = ui::label(f, d.lineSwatch, QString(), Black);
    ui::place(half.line, 1680, d.lineSwatchTop, 1095, 255);
    half.fillAsLine = ui::label(f, d.fillAsLineSwatch, QString(), Black);
    ui::place(half.fillAsLine, 3240, d.lineSwatchTop, 735, 255);
    half.fillButton = ui::button(f, d.fillButton, "中ぬり");
    ui::place(half.fillButton, 600, d.fillTop, 855, 375);
    half.fill = ui::label(f, d.fillSwatch, QString(), Black);
    ui::place(half.fill, 1680, d.fillSwatchTop, 1095, 255);
    // Black text on black: a plain black swatch, as the fill always is from 100 sectors on.
    QLabel* black = ui::label(f, d.blackSwatch, d.blackSwatch, Black);
    ui::setTextColour(black, Black);
    ui::place(black, 3240, d.fillSwatchTop, 495, 255);
    ui::place(ui::label(f, d.alwaysBlack, "つねに黒", frameCyan), 3720, d.fillSwatchTop, 975, 255);

    connect(half.lineButton, &QPushButton::clicked, this, [this, &line, half] { pickColour(line, { half.line }); });
    connect(half.fillButton, &QPushButton::clicked, this, [this, &fill, half] {
        pickColour(fill, { half.fill, half.fillAsLine });
    });
    return half;
}

void KelvaOPT::showSwatches(const Half& half, Colour line, Colour fill)
{
    ui::setBackground(half.line, line);
    ui::setBackground(half.fill, fill);
    ui::setBackground(half.fillAsLine, fill);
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
    working = picker.pick(this, working);
    for (QLabel* swatch : swatches)
        ui::setBackground(swatch, working);
}

void KelvaOPT::confirm()
{
    settings.ChosenUpperLine = editUpperLine;
    settings.ChosenLowerLine = editLowerLine;
    settings.ChosenUpperFill = editUpperFill;
    settings.ChosenLowerFill = editLowerFill;
    settings.SetColors();
    accept();
}

void KelvaOPT::cancel()
{
    reject();
    // The figure the dialog covered is made whole again in the colours as they were.
    board.clear();
    DrawDividedCircle(board, settings);
}
