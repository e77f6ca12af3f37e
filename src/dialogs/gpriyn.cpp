#include "dialogs/gpriyn.h"

#include "print/basefigure.h"
#include "print/printtarget.h"
#include "widgets/messagebox.h"
#include "widgets/uistyle.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr Colour windowBackground = 0x80C0FF;
constexpr Colour labelBackground = 0x0080FF;

PrintTarget& defaultPrinter()
{
    static DefaultPrinter printer;
    return printer;
}

} // namespace

GPriYN::GPriYN(const FigureSettings& settings, QWidget* parent)
    : GPriYN(settings, defaultPrinter(), platformMessageBox(), parent)
{
}

GPriYN::GPriYN(const FigureSettings& settings, PrintTarget& target, MessageBox& messages, QWidget* parent)
    : QDialog(parent, ui::dialogFrame)
    , settings(settings)
    , target(target)
    , messages(messages)
{
    setObjectName("GPriYN");
    setWindowTitle("元図印刷");
    ui::setBackground(this, windowBackground);

    Label1 = new QLabel("等分された元図を印刷しますか？", this);
    Label1->setObjectName("Label1");
    ui::setBackground(Label1, labelBackground);
    ui::place(Label1, 360, 240, 3615, 255);
    Command1 = new QPushButton("ＯＫ", this);
    Command1->setObjectName("Command1");
    ui::place(Command1, 480, 840, 1575, 495);
    Command2 = new QPushButton("ｷｬﾝｾﾙ", this);
    Command2->setObjectName("Command2");
    ui::place(Command2, 2640, 960, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &GPriYN::okClicked);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    ui::placeWindow(this, 1095, 1485, 4380, 1710);
    Command1->setFocus();
}

void GPriYN::okClicked()
{
    if (const PrintFailure failure = printBaseFigure(settings, target))
        messages.tell(this, failureMessage(failure));
    accept();
}
