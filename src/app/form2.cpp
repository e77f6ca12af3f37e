#include "app/form2.h"

#include "figure/figuresettings.h"
#include "resources/pictures.h"
#include "resources/titlepicture.h"
#include "widgets/uistyle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {
const design::Window& form2Design()
{
    return design::window("Form2");
}
} // namespace

Form2::Form2(FigureSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    ui::applyDesign(this, form2Design());
    setWindowIcon(QPixmap::fromImage(pictures::programIcon()));
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the title is not the end of the program: the main window follows.
    setAttribute(Qt::WA_QuitOnClose, false);
    const design::Rect& r = form2Design().rect;
    setGeometry(ui::twips(r.left, r.top, r.width, r.height));
    createControls();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(titleMilliseconds);
    // A coarse timer may fire up to 5 % early or late.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Form2::timer1Fired);
    Timer1->start();
    settings.assignStartValues();
}

void Form2::createControls()
{
    const design::Window& d = form2Design();
    ui::label(this, design::control(d, "Label3"));
    ui::label(this, design::control(d, "Label1"));
    ui::label(this, design::control(d, "Label2"));
    QLabel* image = ui::label(this, design::control(d, "Image1"));
    // Drawn at the screen's device pixel ratio, so that an enlarged title stays crisp.
    image->setPixmap(QPixmap::fromImage(pictures::titlePicture(image->devicePixelRatioF())));
    ui::label(this, design::control(d, "Label5"));
    ui::label(this, design::control(d, "Label4"));
}

void Form2::closeEvent(QCloseEvent* event)
{
    // Only the timer closes the title: closed earlier (Alt+F4), the main window would never come.
    if (!timeIsUp)
        event->ignore();
}

void Form2::timer1Fired()
{
    timeIsUp = true;
    close();
    emit timeUp();
}
