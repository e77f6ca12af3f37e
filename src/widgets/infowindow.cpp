/*
 * Gives a dialog its frame, caption and background from a design record, and builds the button
 * that closes it.
 */
#include "widgets/infowindow.h"

#include "widgets/uistyle.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace infowindow {

void design(QDialog* window, const design::Window& d)
{
    window->setWindowFlags(ui::dialogFrame);
    ui::applyDesign(window, d);
}

QPushButton* cancelButton(QDialog* window, const design::Window& d)
{
    // The window is the button's parent and so owns it.
    auto* button = ui::button(window, design::control(d, "Command1"));
    QObject::connect(button, &QPushButton::clicked, window, &QDialog::close);
    return button;
}

} // namespace infowindow
