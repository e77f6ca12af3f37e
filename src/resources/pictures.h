#pragma once

#include <QImage>

// The program's pictures, drawn by its own code.
namespace pictures {

// 32 x 32, the 16 standard colours: a magenta disc with one sector pulled out, grey shadow.
QImage programIcon();

} // namespace pictures
