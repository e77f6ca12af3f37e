#pragma once

#include "colour.h"

enum class FillStyle { Solid, Transparent };

// A drawing surface in twips (origin top-left, y downward). It keeps a current fill colour and
// fill style that every closed figure drawn on it uses, as a window's client area does.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void setFillStyle(FillStyle style) = 0;
    virtual void setFillColour(Colour colour) = 0;
    // The pie primitive; see interpretPie for the meaning of start and end.
    virtual void pie(double x, double y, double radius, Colour outline, float start, float end) = 0;
    // The primitive without start and end: a whole circle, closed, filled like a closed pie.
    virtual void circle(double x, double y, double radius, Colour outline) = 0;
    // Paints everything in the background colour.
    virtual void clear() = 0;
};
