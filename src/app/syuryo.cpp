#include "app/syuryo.h"

#include "app/bye.h"
#include "widgets/uistyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr Colour lightYellow = 0xE0FFFF;
}

Syuryo::Syuryo(QWidget* parent)
    : QDialog(parent, ui::dialogFrame)
{
    setObjectName("Syuryo");
    setWindowTitle("終了");
    ui::setBackground(this, lightYellow);
    setFont(ui::systemFont(13.5, true));

    auto* label = new QLabel("終了します。", this);
    label->setObjectName("Label1");
    ui::setBackground(label, lightYellow);
    ui::place(label, 240, 120, 1575, 255);

    // Neither button is a default one; Enter presses whichever has the focus (keyPressEvent).
    Command1 = new QPushButton("Ｏ　Ｋ", this);
    Command1->setObjectName("Command1");
    Command1->setAutoDefault(false);
    ui::place(Command1, 360, 600, 1455, 375);
    Command2 = new QPushButton("ｷｬﾝｾﾙ", this);
    Command2->setObjectName("Command2");
    Command2->setAutoDefault(false);
    ui::place(Command2, 2280, 600, 855, 375);
    setTabOrder(Command1, Command2);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Syuryo::command1Clicked);
    connect(Command2, &QPushButton::clicked, this, &Syuryo::close);
    ui::placeWindow(this, 1740, 1350, 3585, 1290);
}

void Syuryo::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            // Esc does nothing here; only the buttons and the window's close box leave.
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
                return;
            }
            break;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void Syuryo::command1Clicked()
{
    Bye bye(this);
    bye.exec();
}
