#pragma once

#include <QImage>

namespace pictures {

// The title screen's picture: 100 x 100, 256 colours. A magenta disc seen at a slant with its
// blue side, one sector pulled out of it to the upper right, on green.
QImage titlePicture();

} // namespace pictures
