/*
 * Shows the program's details over a background image, with a button drawn as two pictures, one
 * raised and one pressed, of which one is shown at a time. The mouse is handled by the window
 * itself, which tests the raised picture's area, while the PictureButton's signals drive the same
 * pictures. Both ways end in the openAbout callback, which may be empty and is then skipped.
 */
#include "dialogs/kaihatu.h"

#include "board/paintersurface.h"
#include "resources/kaihatupictures.h"
#include "widgets/infowindow.h"
#include "widgets/picturebutton.h"
#include "widgets/uistyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

const design::Window& kaihatuDesign()
{
    return design::window(Kaihatu::realises);
}

QLabel* picture(QWidget* parent, const char* name, const QImage& image)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(image));
    // The window itself follows the presses on the picture button.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::applyDesign(label, design::control(kaihatuDesign(), name));
    return label;
}

} // namespace

Kaihatu::Kaihatu(OpenAbout openAbout, QWidget* parent)
    : QDialog(parent)
    , openAbout(std::move(openAbout))
    , background(pictures::crumpledPaper())
{
    const design::Window& d = kaihatuDesign();
    infowindow::design(this, d);
    Label1 = ui::label(this, design::control(d, "Label1"));

    Command1 = infowindow::cancelButton(this, d);

    UPbutton = picture(this, "UPbutton", pictures::raisedButtonFace(devicePixelRatioF()));
    Downbutton = picture(this, "Downbutton", pictures::pressedButtonFace(devicePixelRatioF()));
    Downbutton->hide();
    keyboardButton = new PictureButton(this);
    ui::applyDesign(keyboardButton, design::control(d, "PictureButton"));
    connect(keyboardButton, &PictureButton::pressed, this, [this] { showFace(true); });
    connect(keyboardButton, &PictureButton::released, this, [this] { showFace(false); });
    connect(keyboardButton, &PictureButton::clicked, this, [this] {
        // The constructor's parameter has the same name and has already been moved from, so the
        // member must be named through this.
        if (this->openAbout)
            this->openAbout(this);
    });
    ui::placeWindow(this, d.rect);
}

void Kaihatu::showFace(bool pressed)
{
    UPbutton->setVisible(!pressed);
    Downbutton->setVisible(pressed);
}

void Kaihatu::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, background);
}

void Kaihatu::mousePressEvent(QMouseEvent* event)
{
    // A press starts only when no other is under way and the raised face is showing. A second
    // mouse button, or a click while the pressed face is shown, goes to QDialog.
    if (pressedWith != Qt::NoButton || !UPbutton->isVisible()
        || !UPbutton->geometry().contains(event->position().toPoint())) {
        QDialog::mousePressEvent(event);
        return;
    }
    pressedWith = event->button();
    showFace(true);
}

void Kaihatu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != pressedWith) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    // The press is ended and the raised face restored before the callback, since openAbout runs
    // modally and the picture would otherwise stay pressed until the notes are closed.
    pressedWith = Qt::NoButton;
    showFace(false);
    if (openAbout)
        openAbout(this);
}
