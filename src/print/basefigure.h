#pragma once

#include "figure/basefigure.h"
#include "print/printtarget.h"

class FigureSettings;

// Prints the base figure as one page on the target; nothing when it was printed.
PrintFailure printBaseFigure(const FigureSettings& settings, PrintTarget& target);
