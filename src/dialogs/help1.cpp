#include "dialogs/help1.h"

#include "widgets/infowindow.h"
#include "widgets/uistyle.h"

#include <QLabel>
#include <QPushButton>

Help1::Help1(QWidget* parent)
    : QDialog(parent)
{
    infowindow::design(this, "help1", "注意", 0xFF8080);
    Label1 = ui::label(this, "Label1",
        "等分数を多くしたときは、スピードを速くするか、メインメニューで簡易移動を選ぶかして下さい。"
        "今のところアニメーション途中では、中断できませんのでよろしくお願いします。",
        0xFFC0C0);
    Label1->setWordWrap(true);
    ui::place(Label1, 240, 240, 5055, 1095);
    Command1 = infowindow::cancelButton(this);
    ui::place(Command1, 5400, 120, 855, 615);
    Command1->setFocus();
    ui::placeWindow(this, 390, 1545, 6420, 1650);
    // A fixed dialog frame: the window manager offers no resizing.
    setFixedSize(size());
}
