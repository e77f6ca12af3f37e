#pragma once

#include "figure/colour.h"

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// What the three information windows share: a caption, a background, no minimise or maximise
// button, and controls placed in twips.
namespace infowindow {

void design(QDialog* window, const char* name, const QString& caption, Colour background);
// "ｷｬﾝｾﾙ": closes its window.
QPushButton* cancelButton(QDialog* window);

} // namespace infowindow
