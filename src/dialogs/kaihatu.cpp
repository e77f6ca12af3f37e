#include "dialogs/kaihatu.h"

#include "board/paintersurface.h"
#include "resources/kaihatupictures.h"
#include "widgets/infowindow.h"
#include "widgets/uistyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Each field is followed by more space than a line holds, so the label starts the next field
// on a line of its own.
const QString fieldGap = QStringLiteral(" 　　　　　　　　　　　　　　　　　　 ");

QLabel* picture(QWidget* parent, const char* name, const QImage& image)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap::fromImage(image));
    // The window itself follows the presses on the picture button.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::place(label, 4920, 1800, 480, 480);
    return label;
}

} // namespace

Kaihatu::Kaihatu(OpenAbout openAbout, QWidget* parent)
    : QDialog(parent)
    , openAbout(std::move(openAbout))
    , background(pictures::crumpledPaper())
{
    infowindow::design(this, "Kaihatu", "プログラムについて", 0xFFC0C0);
    const QStringList fields = {
        "ソフトウェア名：算数図解 Ver.1.30",
        "OS　:Windows 3.1 ／ 95",
        "言語 :C++20 / Qt 6",
        "開発ﾏｼﾝ：PC/AT 互換機",
        "作者：算数図解 開発チーム",
        "連絡先：プロジェクトの課題管理",
    };
    Label1 = ui::label(this, "Label1", fields.join(fieldGap), 0x008000);
    ui::setTextColour(Label1, 0x80FF80);
    Label1->setFont(ui::systemFont(13.5, true));
    Label1->setWordWrap(true);
    ui::place(Label1, 600, 600, 4935, 1815);

    Command1 = infowindow::cancelButton(this);
    ui::place(Command1, 4680, 120, 1215, 375);

    UPbutton = picture(this, "UPbutton", pictures::raisedButtonFace());
    Downbutton = picture(this, "Downbutton", pictures::pressedButtonFace());
    Downbutton->hide();
    ui::placeWindow(this, 405, 615, 6210, 2940);
}

void Kaihatu::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, background);
}

void Kaihatu::mousePressEvent(QMouseEvent* event)
{
    if (pressedWith != Qt::NoButton || !UPbutton->isVisible()
        || !UPbutton->geometry().contains(event->position().toPoint())) {
        QDialog::mousePressEvent(event);
        return;
    }
    pressedWith = event->button();
    UPbutton->hide();
    Downbutton->show();
}

void Kaihatu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != pressedWith) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    pressedWith = Qt::NoButton;
    UPbutton->show();
    Downbutton->hide();
    if (openAbout)
        openAbout(this);
}
