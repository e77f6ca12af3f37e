#pragma once

#include <QImage>

// The pictures of the program-information window, drawn by the program's own code.
namespace pictures {

// 418 x 197, 256 colours: blue paper crumpled into flat facets, with a fine grain.
QImage crumpledPaper();

// 32 x 32, 256 colours: the button face with the divided-circle emblem, raised and pressed in.
// At a device pixel ratio above 1 it is drawn at that many device pixels per pixel (crisp, not an
// enlarged bitmap).
QImage raisedButtonFace(double ratio = 1);
QImage pressedButtonFace(double ratio = 1);

} // namespace pictures
