/*
 * Asks before the program ends. One button runs the farewell box, whose timer stops the
 * application; the other closes this dialog and the program goes on. Texts and geometry come from
 * the design table.
 */
#include "app/syuryo.h"

#include "app/bye.h"
#include "widgets/uistyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

Syuryo::Syuryo(QWidget* parent)
    : QDialog(parent, ui::dialogFrame)
{
    const design::Window& d = design::window("Syuryo");
    ui::applyDesign(this, d);

    auto* label = new QLabel(QString::fromUtf8(design::control(d, "Label1").text), this);
    ui::applyDesign(label, design::control(d, "Label1"));

    // Neither button is a default one; Enter presses whichever has the focus (keyPressEvent).
    Command1 = ui::button(this, design::control(d, "Command1"));
    Command1->setAutoDefault(false);
    Command2 = ui::button(this, design::control(d, "Command2"));
    Command2->setAutoDefault(false);
    ui::setTabOrder(this, d);
    ui::focusFirst(this, d);

    connect(Command1, &QPushButton::clicked, this, &Syuryo::command1Clicked);
    connect(Command2, &QPushButton::clicked, this, &Syuryo::close);
    ui::placeWindow(this, d.rect);
}

void Syuryo::keyPressEvent(QKeyEvent* event)
{
    // Enter on the number pad arrives with KeypadModifier, so it counts as plain; with Shift, Ctrl
    // or Alt held, keys go to QDialog.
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
    // exec() blocks here in a nested event loop, so the box can live on the stack; after 900 ms
    // its timer's exit(0) ends that loop and the outer ones.
    Bye bye(this);
    bye.exec();
}
