#include "dialogs/mokuteki.h"

#include "board/paintersurface.h"
#include "widgets/infowindow.h"
#include "widgets/textbox.h"
#include "widgets/uistyle.h"

#include <QLabel>
#include <QPushButton>

Mokuteki::Mokuteki(QWidget* parent)
    : QDialog(parent)
{
    infowindow::design(this, "Mokuteki", "このプログラムの目的", 0xC0FFC0);
    Label1 = ui::label(this, "Label1", "『円の面積の求め方』", 0xFFC0FF);
    ui::place(Label1, 120, 120, 2415, 255);

    Text1 = new TextBox(this);
    Text1->setObjectName("Text1");
    // The text's full-width spaces break it into lines of 18 characters: at 16 pixels a
    // full-width character is 16 pixels wide, and the 297-pixel box has 289 of them for a line.
    QFont font = Text1->font();
    font.setPixelSize(16);
    Text1->setFont(font);
    Text1->setText(
        "●　円の面積の公式を等分法によって導　くときに使用する。　　　　　　　　●　教科書では、１６等分ぐらいまでを"
        "　扱っており、それ以上の分割について　は、学習者の想像に任される部分が大　きかったのではないか。本ソフトは３"
        "　～２５０等分が可能である。");
    ui::place(Text1, 240, 600, 4455, 2055);

    Command1 = infowindow::cancelButton(this);
    QPalette white = Command1->palette();
    white.setColor(QPalette::Button, toQColor(White));
    Command1->setPalette(white);
    ui::place(Command1, 3960, 120, 1095, 375);

    setTabOrder(Text1, Command1);
    Text1->setFocus();
    ui::placeWindow(this, 735, 1605, 5265, 2880);
}
