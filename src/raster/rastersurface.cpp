#include "raster/rastersurface.h"

#include "figure/pieshape.h"
#include "figure/units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::uint32_t opaque(Colour c)
{
    return 0xFF000000u | c; // 0x00BBGGRR is already R, G, B in memory order
}

struct Vec {
    double x, y;
};

double cross(Vec a, Vec b)
{
    return a.x * b.y - a.y * b.x;
}

// Whether p lies on the line of width 2 * half along the radius from the origin to r * u (u a
// unit vector). The band is half-open, so a line on a pixel boundary is exactly as wide as asked.
bool onRadius(Vec p, Vec u, double r, double half)
{
    const double along = p.x * u.x + p.y * u.y;
    const double across = cross(u, p);
    return along >= -half && along <= r && across > -half && across <= half;
}

} // namespace

RasterSurface::RasterSurface(int width, int height, double devicePixelRatio, Colour background)
    : w(std::max(width, 1))
    , h(std::max(height, 1))
    , dpr(devicePixelRatio > 0 ? devicePixelRatio : 1)
    , line(std::max(1, int(std::lround(dpr))))
    , background(background)
    , buffer(std::size_t(w) * h, opaque(background))
{
}

void RasterSurface::setFillStyle(FillStyle s)
{
    style = s;
}

void RasterSurface::setFillColour(Colour c)
{
    fill = c;
}

void RasterSurface::clear()
{
    std::fill(buffer.begin(), buffer.end(), opaque(background));
    markDirty({ 0, 0, w, h });
}

void RasterSurface::pie(double x, double y, double radius, Colour outline, float start, float end)
{
    drawFigure(x, y, radius, outline, false, start, end);
}

void RasterSurface::circle(double x, double y, double radius, Colour outline)
{
    drawFigure(x, y, radius, outline, true, 0, 0);
}

// Every pixel whose centre lies within half a line of the segment, its ends included, in bands
// half-open like a radius's so that the line is exactly as wide and as long as asked.
void RasterSurface::segment(double x1, double y1, double x2, double y2, Colour colour)
{
    const double k = dpr * units::pixelsPerTwip;
    const double ax = x1 * k, ay = y1 * k, bx = x2 * k, by = y2 * k;
    const double half = line / 2.0;
    const double length = std::hypot(bx - ax, by - ay);
    const Vec u = length > 0 ? Vec { (bx - ax) / length, (by - ay) / length } : Vec { 1, 0 };
    const Rect box { std::max(0, int(std::floor(std::min(ax, bx) - half - 1))),
        std::max(0, int(std::floor(std::min(ay, by) - half - 1))),
        std::min(w, int(std::ceil(std::max(ax, bx) + half + 1))),
        std::min(h, int(std::ceil(std::max(ay, by) + half + 1))) };
    if (box.empty())
        return;
    const std::uint32_t pixel = opaque(colour);
    for (int py = box.top; py < box.bottom; ++py)
        for (int px = box.left; px < box.right; ++px) {
            const Vec p { px + 0.5 - ax, py + 0.5 - ay };
            const double along = p.x * u.x + p.y * u.y, across = cross(u, p);
            if (along > -half && along <= length + half && across > -half && across <= half)
                buffer[std::size_t(py) * w + px] = pixel;
        }
    markDirty(box);
}

void RasterSurface::text(const TextRect& box, double size, Colour colour, std::string_view utf8)
{
    if (!texts)
        return;
    const double k = dpr * units::pixelsPerTwip;
    const int left = int(std::lround(box.left * k)), top = int(std::lround(box.top * k));
    const int right = int(std::lround((box.left + box.width) * k)),
              bottom = int(std::lround((box.top + box.height) * k));
    TextRenderer::Mask mask = texts->render(utf8, size * k);
    const double fitted = fittedTextSize(size * k, mask.width, right - left);
    if (fitted < size * k)
        mask = texts->render(utf8, fitted);
    if (mask.coverage.size() < std::size_t(mask.width) * std::size_t(std::max(mask.height, 0)))
        return;
    const int x0 = left + (right - left - mask.width) / 2, y0 = top + (bottom - top - mask.height) / 2;
    const Rect clip { std::max({ 0, left, x0 }), std::max({ 0, top, y0 }), std::min({ w, right, x0 + mask.width }),
        std::min({ h, bottom, y0 + mask.height }) };
    if (clip.empty())
        return;
    const std::uint32_t pixel = opaque(colour);
    for (int py = clip.top; py < clip.bottom; ++py)
        for (int px = clip.left; px < clip.right; ++px)
            if (mask.coverage[std::size_t(py - y0) * std::size_t(mask.width) + std::size_t(px - x0)] >= 128)
                buffer[std::size_t(py) * w + px] = pixel;
    markDirty(clip);
}

// Every pixel whose centre lies within half a line of the arc or of a drawn radius takes the
// outline colour; of the rest, those inside a closed figure take the fill colour.
void RasterSurface::drawFigure(double x, double y, double radius, Colour outline, bool whole, float start, float end)
{
    const double k = dpr * units::pixelsPerTwip;
    const double cx = x * k, cy = y * k, r = radius * k;
    const double half = line / 2.0;

    PieShape shape;
    if (whole) {
        shape.arcSpan = 2 * std::numbers::pi;
        shape.startRadius = shape.endRadius = true;
    } else {
        shape = interpretPie(start, end);
    }
    const bool fullTurn = whole;
    const bool filled = shape.closed() && style == FillStyle::Solid;
    const double from = shape.arcFrom, to = shape.arcFrom + shape.arcSpan;
    const Vec u0 { std::cos(from), std::sin(from) };
    const Vec u1 { std::cos(to), std::sin(to) };
    const Vec radius0 { std::cos(shape.startDirection), std::sin(shape.startDirection) };
    const Vec radius1 { std::cos(shape.endDirection), std::sin(shape.endDirection) };
    const bool wide = shape.arcSpan > std::numbers::pi;
    // Counter-clockwise from `from` by at most the span (y up).
    auto inArc = [&](Vec v) {
        if (fullTurn)
            return true;
        if (wide)
            return !(cross(u1, v) > 0 && cross(v, u0) > 0);
        return cross(u0, v) >= 0 && cross(v, u1) >= 0;
    };

    // The figure's extent: the arc's ends, its extremes where it passes an axis, the centre.
    double left = cx, right = cx, top = cy, bottom = cy;
    auto include = [&](double a) {
        left = std::min(left, cx + r * std::cos(a));
        right = std::max(right, cx + r * std::cos(a));
        top = std::min(top, cy - r * std::sin(a));
        bottom = std::max(bottom, cy - r * std::sin(a));
    };
    include(from);
    include(to);
    include(shape.startDirection);
    include(shape.endDirection);
    for (int q = 0; q <= 8; ++q) {
        const double axis = q * std::numbers::pi / 2;
        if (fullTurn || (axis > from && axis < to))
            include(axis);
    }
    Rect box { std::max(0, int(std::floor(left - half - 1))), std::max(0, int(std::floor(top - half - 1))),
        std::min(w, int(std::ceil(right + half + 1))), std::min(h, int(std::ceil(bottom + half + 1))) };
    if (box.empty())
        return;

    const std::uint32_t outlinePixel = opaque(outline), fillPixel = opaque(fill);
    // The arc's band: half a line either side of the circle, without a square root per pixel.
    const double outer = (r + half) * (r + half);
    const double inner = r > half ? (r - half) * (r - half) : -1;
    // Each row is first narrowed to the disc and, for a pie of at most half a turn, to the wedge
    // between its radii widened by a margin, so a thin sector costs its area, not its box.
    // A radius drawn a hair off its end of the arc (radiusDirection) widens it by as much.
    const double margin = line + 1.0
        + (std::fabs(std::remainder(shape.startDirection - from, 2 * std::numbers::pi))
              + std::fabs(std::remainder(shape.endDirection - to, 2 * std::numbers::pi)))
            * (r + half);
    for (int py = box.top; py < box.bottom; ++py) {
        std::uint32_t* row = buffer.data() + std::size_t(py) * w;
        const double vy = cy - (py + 0.5);
        if (vy * vy > outer)
            continue;
        const double reach = std::sqrt(outer - vy * vy);
        double lo = -reach, hi = reach;
        if (!fullTurn && !wide) {
            // cross(u0, v) >= -margin and cross(v, u1) >= -margin, solved for v.x.
            auto bound = [&](double coefficient, double constant) {
                // coefficient * v.x >= constant
                if (coefficient > 0)
                    lo = std::max(lo, constant / coefficient);
                else if (coefficient < 0)
                    hi = std::min(hi, constant / coefficient);
                else if (constant > 0)
                    hi = lo - 1;
            };
            bound(-u0.y, -margin - u0.x * vy);
            bound(u1.y, u1.x * vy - margin);
        }
        const int first = std::max(box.left, int(std::floor(cx + lo - 0.5)));
        const int last = std::min(box.right, int(std::ceil(cx + hi + 0.5)));
        for (int px = first; px < last; ++px) {
            const Vec v { px + 0.5 - cx, vy };
            const double d2 = v.x * v.x + v.y * v.y;
            if (d2 > outer)
                continue;
            const bool arcSide = inArc(v);
            const bool onOutline = (arcSide && d2 > inner)
                || (!fullTurn && shape.startRadius && onRadius(v, radius0, r, half))
                || (!fullTurn && shape.endRadius && onRadius(v, radius1, r, half));
            if (onOutline)
                row[px] = outlinePixel;
            else if (filled && arcSide && d2 <= r * r)
                row[px] = fillPixel;
        }
    }
    markDirty(box);
}

void RasterSurface::markDirty(const Rect& r)
{
    if (dirty.empty()) {
        dirty = r;
        return;
    }
    dirty = { std::min(dirty.left, r.left), std::min(dirty.top, r.top), std::max(dirty.right, r.right),
        std::max(dirty.bottom, r.bottom) };
}

RasterSurface::Rect RasterSurface::takeDirty()
{
    const Rect r = dirty;
    dirty = {};
    return r;
}
