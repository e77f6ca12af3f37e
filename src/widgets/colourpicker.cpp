#include "widgets/colourpicker.h"

#include "board/paintersurface.h"

#include <QColorDialog>

Colour QtColourPicker::pick(QWidget* parent, Colour preselected)
{
    // Qt's own dialog on every platform theme, so the keyboard path through it is always the same.
    // It cannot hide its custom colours; they are simply there.
    QColorDialog dialog(toQColor(preselected), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return preselected;
    return fromQColor(dialog.selectedColor());
}
