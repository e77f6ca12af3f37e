#pragma once

#include <QLabel>
#include <QRect>
#include <QWidget>

// Where the design places a control, in its parent's coordinates. A label whose text reaches past
// its box grows around it, its margins growing with it: its box is what lies within its margins.
inline QRect designBox(const QWidget* control)
{
    if (qobject_cast<const QLabel*>(control))
        return control->contentsRect().translated(control->pos());
    return control->geometry();
}
