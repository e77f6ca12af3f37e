#pragma once

#include "colour.h"

#include <string_view>

enum class FillStyle { Solid, Transparent };

// A rectangle in twips that holds one line of text.
struct TextRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const TextRect&) const = default;
};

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
    // A straight line from (x1, y1) to (x2, y2), as wide as every outline.
    virtual void segment(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // One line of text (UTF-8), its glyphs `size` twips high (the em), centred in the box; set
    // smaller where the face makes it wider than the box (fittedTextSize), and never drawn outside
    // the box. Not antialiased, so the same text drawn again in black removes it.
    virtual void text(const TextRect& box, double size, Colour colour, std::string_view utf8) = 0;
    // Paints everything in the background colour.
    virtual void clear() = 0;
};

// The size a text is set at: `size`, or smaller so that its width `measured` at `size` fits `width`.
constexpr double fittedTextSize(double size, double measured, double width)
{
    return measured > width && measured > 0 ? size * width / measured : size;
}
