#pragma once

#include "print/printtarget.h"

class FigureSettings;
class Surface;

// The base figure as it is printed: the whole divided circle at (4000, 3500), radius 3000
// twips, black outlines and no fill, whatever the colours and the screen show.
void drawBaseFigure(Surface& page, const FigureSettings& settings);

// Prints the base figure as one page on the target; nothing when it was printed.
PrintFailure printBaseFigure(const FigureSettings& settings, PrintTarget& target);
