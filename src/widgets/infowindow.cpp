#include "widgets/infowindow.h"

#include "widgets/uistyle.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace infowindow {

void design(QDialog* window, const char* name, const QString& caption, Colour background)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowFlags(ui::dialogFrame);
    ui::setBackground(window, background);
}

QPushButton* cancelButton(QDialog* window)
{
    auto* button = ui::button(window, "Command1", "ｷｬﾝｾﾙ");
    QObject::connect(button, &QPushButton::clicked, window, &QDialog::close);
    return button;
}

} // namespace infowindow
