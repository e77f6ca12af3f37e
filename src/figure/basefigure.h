#pragma once

class FigureSettings;
class Surface;

// The base figure as it is printed: the whole divided circle at (4000, 3500), radius 3000
// twips, black outlines and no fill, whatever the colours and the screen show. The desktop's
// printer and the browser's print page both draw it from here.
void drawBaseFigure(Surface& page, const FigureSettings& settings);
