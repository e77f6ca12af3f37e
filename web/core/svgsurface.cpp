/*
 * Turns drawing calls into SVG markup. Each figure, line or text appends one element to `paths`
 * and pushes `right` and `bottom` outwards, and svg() wraps the result in a root element of that
 * extent. The fill style and colour are remembered and apply to the closed shapes added after
 * them. Coordinates stay in twips throughout; only the root's width and height are converted.
 */
#include "svgsurface.h"

#include "figure/pieshape.h"
#include "figure/units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double lineWidth = units::twipsPerPixel;

std::string number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string point(double x, double y)
{
    return number(x) + " " + number(y);
}

// Eight bytes hold exactly '#', six digits and the terminator, so each component must stay within
// 0 to 255.
std::string hex(Colour c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", redOf(c), greenOf(c), blueOf(c));
    return text;
}

// A point on the circle at angle a, counter-clockwise from 3 o'clock as the screen shows it.
std::string onCircle(double x, double y, double radius, double a)
{
    // The sine is subtracted because y grows downwards: a quarter turn on a circle at 4000, 3500
    // with radius 3000 gives 4000, 500.
    return point(x + radius * std::cos(a), y - radius * std::sin(a));
}

// Arcs counter-clockwise on the screen (SVG's sweep flag 0, y growing downwards), in two halves
// so that no single arc command ever spans the whole circle.
std::string arc(double x, double y, double radius, double from, double span)
{
    std::string d;
    // The halves end at from + span / 2 and from + span. Neither exceeds half a turn while the
    // span is at most a full one, which is what the large-arc flag 0 requires.
    for (int half = 1; half <= 2; ++half)
        d += " A " + number(radius) + " " + number(radius) + " 0 0 0 " + onCircle(x, y, radius, from + span * half / 2);
    return d;
}

} // namespace

void SvgSurface::setFillStyle(FillStyle s)
{
    style = s;
}

void SvgSurface::setFillColour(Colour c)
{
    fill = c;
}

// interpretPie decides the arc and which radii are drawn. With a start radius the path begins at
// the centre, otherwise on the circle itself.
void SvgSurface::pie(double x, double y, double radius, Colour outline, float start, float end)
{
    const PieShape shape = interpretPie(start, end);
    std::string d
        = "M " + (shape.startRadius ? point(x, y) + " L " : std::string()) + onCircle(x, y, radius, shape.arcFrom);
    d += arc(x, y, radius, shape.arcFrom, shape.arcSpan);
    if (shape.endRadius)
        d += " L " + point(x, y);
    add(d, outline, shape.closed(), x, y, radius);
}

void SvgSurface::circle(double x, double y, double radius, Colour outline)
{
    // Both arcs are needed: SVG leaves out an arc whose end points coincide, as those of a full
    // turn do.
    add("M " + onCircle(x, y, radius, 0) + arc(x, y, radius, 0, 2 * std::numbers::pi), outline, true, x, y, radius);
}

void SvgSurface::segment(double x1, double y1, double x2, double y2, Colour colour)
{
    paths += "<path d=\"M " + point(x1, y1) + " L " + point(x2, y2) + "\" stroke=\"" + hex(colour) + "\"/>\n";
    right = std::max({ right, x1 + lineWidth, x2 + lineWidth });
    bottom = std::max({ bottom, y1 + lineWidth, y2 + lineWidth });
}

void SvgSurface::text(const TextRect& box, double size, Colour colour, std::string_view utf8)
{
    std::string escaped;
    // Only these three characters are escaped, since the text is element content; bytes of
    // multibyte UTF-8 characters pass through unchanged.
    for (const char c : utf8)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    // The anchor is the box's middle, so the text is centred both ways without being measured.
    paths += "<text x=\"" + number(box.left + box.width / 2) + "\" y=\"" + number(box.top + box.height / 2)
        + "\" font-size=\"" + number(size)
        + "\" text-anchor=\"middle\" dominant-baseline=\"central\" stroke=\"none\" fill=\"" + hex(colour) + "\">"
        + escaped + "</text>\n";
    right = std::max(right, box.left + box.width);
    bottom = std::max(bottom, box.top + box.height);
}

// The fill style and colour survive a clear.
void SvgSurface::clear()
{
    paths.clear();
    right = bottom = 0;
}

void SvgSurface::add(const std::string& pathData, Colour outline, bool closed, double x, double y, double radius)
{
    // An open shape gets an explicit "none", because SVG would otherwise fill it with black, as if
    // it were closed.
    const bool filled = closed && style == FillStyle::Solid;
    paths += "<path d=\"" + pathData + (closed ? " Z" : "") + "\" stroke=\"" + hex(outline) + "\" fill=\""
        + (filled ? hex(fill) : std::string("none")) + "\"/>\n";
    right = std::max(right, x + radius + lineWidth);
    bottom = std::max(bottom, y + radius + lineWidth);
}

std::string SvgSurface::svg() const
{
    // In points, 20 twips each: exact to the hundredth, where inches would round off up to 7 twips.
    const auto points = [](double twips) { return number(twips / units::twipsPerPoint) + "pt"; };
    // The viewBox keeps the twips while width and height give the same extent in points, so one
    // point spans 20 units.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + points(right) + "\" height=\"" + points(bottom)
        + "\" viewBox=\"0 0 " + point(right, bottom) + "\" stroke-width=\"" + number(lineWidth)
        + "\" stroke-linejoin=\"miter\">\n" + paths + "</svg>";
}
