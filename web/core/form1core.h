#pragma once

#include "figure/figuresettings.h"
#include "recordedboard.h"

#include <cstdint>

// What the page's main window keeps in the module: the one figure record and the board. Other
// parts of the core (the other windows) reach them here.
FigureSettings& figureSettings();
RecordedBoard& board();
