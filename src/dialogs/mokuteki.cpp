#include "dialogs/mokuteki.h"

#include "board/paintersurface.h"
#include "widgets/infowindow.h"
#include "widgets/textbox.h"
#include "widgets/uistyle.h"

#include <QLabel>
#include <QPushButton>

Mokuteki::Mokuteki(QWidget* parent)
    : QDialog(parent)
{
    const design::Window& d = design::window(Mokuteki::realises);
    infowindow::design(this, d);
    Label1 = ui::label(this, design::control(d, "Label1"));

    Text1 = new TextBox(this);
    // The text's full-width spaces break it into lines of 18 characters: at the design's 16
    // pixels a full-width character is 16 pixels wide, and the 297-pixel box has 289 of them.
    Text1->setFont(ui::designFont(design::control(d, "Text1").font, Text1->font()));
    Text1->setText(QString::fromUtf8(design::control(d, "Text1").text));
    ui::applyDesign(Text1, design::control(d, "Text1"));

    Command1 = infowindow::cancelButton(this, d);

    ui::setTabOrder(this, d);
    ui::focusFirst(this, d);
    ui::placeWindow(this, d.rect);
}
