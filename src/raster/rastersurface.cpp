#include "raster/rastersurface.h"

#include "figure/pieshape.h"
#include "figure/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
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

// The values of x on a row, an interval.
struct Span {
    double lo, hi;

    bool empty() const { return hi < lo; }
    Span hull(const Span& other) const
    {
        if (other.empty())
            return *this;
        if (empty())
            return other;
        return { std::min(lo, other.lo), std::max(hi, other.hi) };
    }
};

// coefficient * x >= c0 + c1 * y on the row at y, solved for x once per figure (a row then costs
// a multiplication, not a division), and loosened by a millionth of a pixel so that rounding
// never leaves out a pixel the exact test takes.
class Bound {
public:
    Bound(double coefficient, double c0, double c1)
        : coefficient(coefficient)
        , c0(c0 - 1e-6)
        , c1(c1)
        , a(coefficient != 0 ? this->c0 / coefficient : 0)
        , b(coefficient != 0 ? c1 / coefficient : 0)
    {
    }
    void narrow(Span& s, double y) const
    {
        if (coefficient > 0)
            s.lo = std::max(s.lo, a + b * y);
        else if (coefficient < 0)
            s.hi = std::min(s.hi, a + b * y);
        else if (c0 + c1 * y > 0)
            s = { 1, 0 };
    }

private:
    double coefficient, c0, c1, a, b;
};

// The pixels a figure changed, row by row: a pixel set again to the colour it has is no change, so
// a figure drawn again where it stands marks nothing for the page to put.
class Changes {
public:
    void nextRow(std::uint32_t* next, int y)
    {
        endRow();
        row = next;
        this->y = y;
    }
    void set(int x, std::uint32_t pixel)
    {
        if (row[x] == pixel)
            return;
        row[x] = pixel;
        changedRun(x, x);
    }
    // The pixels first to last of the row changed.
    void changedRun(int from, int to)
    {
        first = std::min(first, from);
        last = std::max(last, to);
    }
    RasterSurface::Rect area()
    {
        endRow();
        return changed;
    }

private:
    void endRow()
    {
        if (last < first)
            return;
        if (changed.empty())
            changed = { first, y, last + 1, y + 1 };
        else
            changed = { std::min(changed.left, first), changed.top, std::max(changed.right, last + 1), y + 1 };
        first = std::numeric_limits<int>::max();
        last = std::numeric_limits<int>::min();
    }

    std::uint32_t* row = nullptr;
    int y = 0;
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    RasterSurface::Rect changed;
};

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

// Marks only the rows and columns where something stood, so that clearing a board that is mostly
// empty puts little.
void RasterSurface::clear()
{
    const std::uint32_t blank = opaque(background);
    const auto other = [blank](std::uint32_t pixel) { return pixel != blank; };
    Changes changes;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* const row = buffer.data() + std::size_t(y) * w;
        changes.nextRow(row, y);
        std::uint32_t* const first = std::find_if(row, row + w, other);
        if (first == row + w)
            continue;
        std::uint32_t* const end
            = std::find_if(std::reverse_iterator(row + w), std::reverse_iterator(first), other).base();
        std::fill(first, end, blank);
        changes.changedRun(int(first - row), int(end - row) - 1);
    }
    markDirty(changes.area());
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
    Changes changes;
    for (int py = box.top; py < box.bottom; ++py) {
        changes.nextRow(buffer.data() + std::size_t(py) * w, py);
        for (int px = box.left; px < box.right; ++px) {
            const Vec p { px + 0.5 - ax, py + 0.5 - ay };
            const double along = p.x * u.x + p.y * u.y, across = cross(u, p);
            if (along > -half && along <= length + half && across > -half && across <= half)
                changes.set(px, pixel);
        }
    }
    markDirty(changes.area());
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
    Changes changes;
    for (int py = clip.top; py < clip.bottom; ++py) {
        changes.nextRow(buffer.data() + std::size_t(py) * w, py);
        for (int px = clip.left; px < clip.right; ++px)
            if (mask.coverage[std::size_t(py - y0) * std::size_t(mask.width) + std::size_t(px - x0)] >= 128)
                changes.set(px, pixel);
    }
    markDirty(changes.area());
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
    // between its arc's ends and the bands of its radii (which may stand a hair off those ends,
    // radiusDirection), so a thin sector costs its area, not its box.
    // inArc: cross(u0, v) >= 0 and cross(v, u1) >= 0.
    const std::array<Bound, 2> wedge { Bound(-u0.y, 0, -u0.x), Bound(u1.y, 0, u1.x) };
    // onRadius: along in [-half, r], across in (-half, half].
    const auto band = [&](Vec u) {
        return std::array<Bound, 4> { Bound(u.x, -half, -u.y), Bound(-u.x, -r, u.y), Bound(-u.y, -half, -u.x),
            Bound(u.y, -half, u.x) };
    };
    const std::array<Bound, 4> band0 = band(radius0), band1 = band(radius1);
    const auto narrowed = [](const auto& bounds, Span s, double y) {
        for (const Bound& b : bounds)
            b.narrow(s, y);
        return s;
    };
    Changes changes;
    for (int py = box.top; py < box.bottom; ++py) {
        changes.nextRow(buffer.data() + std::size_t(py) * w, py);
        const double vy = cy - (py + 0.5);
        if (vy * vy > outer)
            continue;
        const double reach = std::sqrt(outer - vy * vy);
        double lo = -reach, hi = reach;
        if (!fullTurn && !wide) {
            const Span disc { -reach, reach };
            Span row = narrowed(wedge, disc, vy);
            if (shape.startRadius)
                row = row.hull(narrowed(band0, disc, vy));
            if (shape.endRadius)
                row = row.hull(narrowed(band1, disc, vy));
            if (row.empty())
                continue;
            lo = row.lo;
            hi = row.hi;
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
                changes.set(px, outlinePixel);
            else if (filled && arcSide && d2 <= r * r)
                changes.set(px, fillPixel);
        }
    }
    markDirty(changes.area());
}

void RasterSurface::markDirty(const Rect& r)
{
    if (r.empty())
        return;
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
