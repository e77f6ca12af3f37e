#include "dialogs/help1.h"

#include "widgets/infowindow.h"
#include "widgets/uistyle.h"

#include <QLabel>
#include <QPushButton>

Help1::Help1(QWidget* parent)
    : QDialog(parent)
{
    const design::Window& d = design::window(Help1::realises);
    infowindow::design(this, d);
    Label1 = ui::label(this, design::control(d, "Label1"));
    Command1 = infowindow::cancelButton(this, d);
    ui::focusFirst(this, d);
    ui::placeWindow(this, d.rect);
    // A fixed dialog frame: the window manager offers no resizing.
    setFixedSize(size());
}
