#include "app/syuryo.h"

#include "app/bye.h"
#include "board/uistyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr Colour lightYellow = 0xE0FFFF;
}

Syuryo::Syuryo(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName("Syuryo");
    setWindowTitle("終了");
    ui::setBackground(this, lightYellow);
    setFont(ui::systemFont(13.5, true));

    auto* label = new QLabel("終了します。", this);
    label->setObjectName("Label1");
    ui::setBackground(label, lightYellow);
    ui::place(label, 240, 120, 1575, 255);

    // Enter presses the focused button, as on any dialog; neither is the default.
    Command1 = new QPushButton("Ｏ　Ｋ", this);
    Command1->setObjectName("Command1");
    ui::place(Command1, 360, 600, 1455, 375);
    Command2 = new QPushButton("ｷｬﾝｾﾙ", this);
    Command2->setObjectName("Command2");
    ui::place(Command2, 2280, 600, 855, 375);
    setTabOrder(Command1, Command2);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Syuryo::command1Clicked);
    connect(Command2, &QPushButton::clicked, this, &Syuryo::close);
    ui::placeWindow(this, 1740, 1350, 3585, 1290);
}

void Syuryo::keyPressEvent(QKeyEvent* event)
{
    // Esc does nothing here; only the buttons and the window's close box leave.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Syuryo::command1Clicked()
{
    Bye bye(this);
    bye.exec();
}
