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

KelvaOPT::KelvaOPT(FigureSettings& settings, Surface& board, ColourPicker& picker, QWidget* parent)
    : QDialog(parent)
    , settings(settings)
    , board(board)
    , picker(picker)
{
    setObjectName("KelvaOPT");
    setWindowTitle("オプション");
    // Title and close button only: no minimise, no maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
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

    ui::place(ui::label(f, "Label1", "上", frameCyan), 240, 600, 255, 255);
    auto* Command2 = ui::button(f, "Command2", "わく線");
    ui::place(Command2, 600, 600, 855, 375);
    Label7 = ui::label(f, "Label7", QString(), Black);
    ui::place(Label7, 1680, 720, 1095, 255);
    Label2 = ui::label(f, "Label2", QString(), Black);
    ui::place(Label2, 3240, 720, 735, 255);
    auto* Command3 = ui::button(f, "Command3", "中ぬり");
    ui::place(Command3, 600, 1080, 855, 375);
    Label8 = ui::label(f, "Label8", QString(), Black);
    ui::place(Label8, 1680, 1200, 1095, 255);
    // Black text on black: a plain black swatch, as the fill always is from 100 sectors on.
    auto* Label3 = ui::label(f, "Label3", "Label3", Black);
    ui::setTextColour(Label3, Black);
    ui::place(Label3, 3240, 1200, 495, 255);
    ui::place(ui::label(f, "Label13", "つねに黒", frameCyan), 3720, 1200, 975, 255);
    // Width 3 px marks the divider between the halves.
    new StraightLine(f, "Line3", 0, 1560, 4920, 1560, dialogBlue, 3);

    ui::place(ui::label(f, "Label4", "下", frameCyan), 240, 1680, 255, 255);
    auto* Command4 = ui::button(f, "Command4", "わく線");
    ui::place(Command4, 600, 1680, 855, 375);
    Label9 = ui::label(f, "Label9", QString(), Black);
    ui::place(Label9, 1680, 1680, 1095, 255);
    Label5 = ui::label(f, "Label5", QString(), Black);
    ui::place(Label5, 3240, 1680, 735, 255);
    auto* Command5 = ui::button(f, "Command5", "中ぬり");
    ui::place(Command5, 600, 2160, 855, 375);
    Label10 = ui::label(f, "Label10", QString(), Black);
    ui::place(Label10, 1680, 2160, 1095, 255);
    auto* Label6 = ui::label(f, "Label6", "Label6", Black);
    ui::setTextColour(Label6, Black);
    ui::place(Label6, 3240, 2160, 495, 255);
    ui::place(ui::label(f, "Label14", "つねに黒", frameCyan), 3720, 2160, 975, 255);
    new StraightLine(f, "Line1", 2760, 1320, 3240, 840, dialogBlue);
    new StraightLine(f, "Line2", 2760, 2280, 3240, 1800, dialogBlue);

    connect(Command2, &QPushButton::clicked, this, [this] { pickColour(editUpperLine, { Label7 }); });
    connect(Command3, &QPushButton::clicked, this, [this] { pickColour(editUpperFill, { Label8, Label2 }); });
    connect(Command4, &QPushButton::clicked, this, [this] { pickColour(editLowerLine, { Label9 }); });
    connect(Command5, &QPushButton::clicked, this, [this] { pickColour(editLowerFill, { Label10, Label5 }); });
    connect(Command1, &QPushButton::clicked, this, &KelvaOPT::confirm);
    connect(Command6, &QPushButton::clicked, this, &KelvaOPT::cancel);

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    Command1->setFocus();
}

void KelvaOPT::opening()
{
    editUpperLine = settings.ChosenUpperLine;
    editUpperFill = settings.ChosenUpperFill;
    editLowerLine = settings.ChosenLowerLine;
    editLowerFill = settings.ChosenLowerFill;
    ui::setBackground(Label7, editUpperLine);
    ui::setBackground(Label8, editUpperFill);
    ui::setBackground(Label9, editLowerLine);
    ui::setBackground(Label10, editLowerFill);
    ui::setBackground(Label2, editUpperFill);
    ui::setBackground(Label5, editLowerFill);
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
