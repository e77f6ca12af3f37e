#pragma once

#include "figure/figuresettings.h"
#include "recordedboard.h"

#include <cstdint>
#include <string_view>

// What the page's main window keeps in the module: the one figure record and the board. Other
// parts of the core (the other windows) reach them here.
FigureSettings& figureSettings();
RecordedBoard& board();
// What the page wrote last into its input (page_input).
std::string_view pageInput();
