#pragma once

#include "figure/colour.h"

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// What the three information windows share: a caption, a background, no minimise or maximise
// button, and controls placed in twips.
namespace infowindow {

void design(QDialog* window, const char* name, const QString& caption, Colour background);
// A static text, top-left aligned as the design draws it; opaque in the given colour.
QLabel* label(QWidget* parent, const char* name, const QString& text, Colour background);
// "ｷｬﾝｾﾙ": closes its window.
QPushButton* cancelButton(QDialog* window);

} // namespace infowindow
