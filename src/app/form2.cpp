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
constexpr Colour green = 0x00FF00;
constexpr Colour magenta = 0xFF00FF;
} // namespace

Form2::Form2(FigureSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName("Form2");
    setWindowTitle("タイトル");
    setWindowIcon(QPixmap::fromImage(pictures::programIcon()));
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the title is not the end of the program: the main window follows.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui::setBackground(this, green);
    setGeometry(ui::twips(885, 1380, 7035, 4470));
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
    ui::place(ui::label(this, "Label3", "小学校　算数　５年", green), 240, 240, 2295, 255);
    QLabel* title = ui::label(this, "Label1", "『　算数図解 』　 Ver.1.3", green);
    ui::setTextColour(title, magenta);
    title->setFont(ui::systemFont(13.5, true));
    ui::place(title, 1200, 1200, 4455, 255);
    ui::place(ui::label(this, "Label2", "（円の面積の公式を等分法によって導く）", green), 1320, 1800, 4575, 255);

    QLabel* image = ui::label(this, "Image1", QString(), green);
    // Drawn at the screen's device pixel ratio, so that an enlarged title stays crisp.
    image->setPixmap(QPixmap::fromImage(pictures::titlePicture(image->devicePixelRatioF())));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::place(image, 600, 2280, 1500, 1500);

    ui::place(ui::label(this, "Label5", "1996.11", green), 2520, 3600, 855, 255);
    ui::place(ui::label(this, "Label4", "by Ryota Hollin", green), 4080, 3600, 1935, 255);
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
