#pragma once

#include "model/design.h"

class QDialog;
class QPushButton;
class QWidget;

// What the three information windows share: a caption, a background, no minimise or maximise
// button, and controls placed in twips.
namespace infowindow {

void design(QDialog* window, const design::Window& d);
// "ｷｬﾝｾﾙ" (Command1 of the design): closes its window.
QPushButton* cancelButton(QDialog* window, const design::Window& d);

} // namespace infowindow
