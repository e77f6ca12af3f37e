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
    const design::Window& d = design::window("Bye");
    ui::applyDesign(this, d);
    auto* label = new QLabel(QString::fromUtf8(design::control(d, "Label1").text), this);
    ui::applyDesign(label, design::control(d, "Label1"));
    setGeometry(ui::twips(d.rect.left, d.rect.top, d.rect.width, d.rect.height));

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
