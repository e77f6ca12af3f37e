#include "recordedboard.h"

#include <algorithm>

RecordedBoard::RecordedBoard()
    : pixels(std::make_unique<RasterSurface>(1, 1, 1.0))
{
}

void RecordedBoard::setFillStyle(FillStyle s)
{
    style = s;
    record({ .colour = Colour(s), .kind = Figure::FillStyle });
}

void RecordedBoard::setFillColour(Colour c)
{
    fill = c;
    record({ .colour = c, .kind = Figure::FillColour });
}

void RecordedBoard::pie(double x, double y, double radius, Colour outline, float start, float end)
{
    record({ .x = x, .y = y, .radius = radius, .start = start, .end = end, .colour = outline, .kind = Figure::Pie });
}

void RecordedBoard::circle(double x, double y, double radius, Colour outline)
{
    record({ .x = x, .y = y, .radius = radius, .colour = outline, .kind = Figure::Circle });
}

void RecordedBoard::clear()
{
    // Once everything is shown, what came before the clear can never be seen again.
    if (shown == figures.size()) {
        figures.clear();
        shown = 0;
        clock.now = 0;
        firstStyle = style;
        firstFill = fill;
    }
    record({ .kind = Figure::Clear });
}

void RecordedBoard::record(const Figure& f)
{
    figures.push_back(f);
    figures.back().due = clock.now;
}

void RecordedBoard::draw(const Figure& f)
{
    RasterSurface& r = *pixels;
    switch (f.kind) {
    case Figure::FillStyle:
        r.setFillStyle(FillStyle(f.colour));
        break;
    case Figure::FillColour:
        r.setFillColour(f.colour);
        break;
    case Figure::Pie:
        r.pie(f.x, f.y, f.radius, f.colour, f.start, f.end);
        break;
    case Figure::Circle:
        r.circle(f.x, f.y, f.radius, f.colour);
        break;
    case Figure::Clear:
        r.clear();
        break;
    }
}

void RecordedBoard::showUpTo(std::size_t end)
{
    end = std::min(end, figures.size());
    for (; shown < end; ++shown)
        draw(figures[shown]);
}

std::size_t RecordedBoard::dueAfter(double elapsed) const
{
    const auto first = figures.begin() + std::ptrdiff_t(shown);
    return std::size_t(std::upper_bound(first, figures.end(), elapsed, [](double t, const Figure& f) {
        return t < double(f.due);
    }) - figures.begin());
}

void RecordedBoard::resize(int width, int height, double devicePixelRatio)
{
    pixels = std::make_unique<RasterSurface>(width, height, devicePixelRatio);
    pixels->setFillStyle(firstStyle);
    pixels->setFillColour(firstFill);
    pixels->clear();
    const std::size_t upTo = shown;
    shown = 0;
    showUpTo(upTo);
}
