#pragma once

#include <QImage>

namespace pictures {

// The title screen's picture: 100 x 100, 256 colours. A magenta disc seen at a slant with its
// blue side, one sector pulled out of it to the upper right, on green. At a device pixel ratio
// above 1 it is drawn at that many device pixels per pixel (crisp, not an enlarged bitmap).
QImage titlePicture(double ratio = 1);

} // namespace pictures
