#include "app/bye.h"

#include "widgets/uistyle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

Bye::Bye(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("Bye");
    setWindowTitle("Bye");
    auto* label = new QLabel("バイバイ!!　またね。", this);
    label->setObjectName("Label1");
    label->setFont(ui::systemFont(13.5, true));
    ui::place(label, 600, 360, 2895, 255);
    setGeometry(ui::twips(2310, 3225, 4095, 990));

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(farewellMilliseconds);
    // A coarse timer may fire up to 5 % early or late.
    Timer1->setTimerType(Qt::PreciseTimer);
    // Ends every event loop at once; main() then returns 0 and nothing is saved.
    connect(Timer1, &QTimer::timeout, this, [] { QCoreApplication::exit(0); });
    Timer1->start();
}

void Bye::keyPressEvent(QKeyEvent* event)
{
    // No key closes the farewell; the program ends from its timer.
    event->accept();
}

void Bye::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
