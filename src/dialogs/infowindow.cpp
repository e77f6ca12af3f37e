/*
 * Gives a window the shared title bar and background, and makes its label and closing button as
 * children owned by their Qt parent.
 */
#include "dialogs/infowindow.h"

#include "board/uistyle.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace infowindow {

void design(QDialog* window, const char* name, const QString& caption, Colour background)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    // This replaces the whole set of flags, so a hint that is not listed is off. Qt also hides a
    // visible window when its flags change, so call this before showing it.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    ui::setBackground(window, background);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, Colour background)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setBackground(label, background);
    return label;
}

QPushButton* cancelButton(QDialog* window)
{
    auto* button = new QPushButton("ｷｬﾝｾﾙ", window);
    button->setObjectName("Command1");
    QObject::connect(button, &QPushButton::clicked, window, &QDialog::close);
    return button;
}

} // namespace infowindow
