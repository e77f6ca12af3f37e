#include "recordedboard.h"

#include <algorithm>

RecordedBoard::RecordedBoard()
    : pixels(std::make_unique<RasterSurface>(1, 1, 1.0))
{
}

void RecordedBoard::setFillStyle(FillStyle s)
{
    style = s;
    record({ .colour = Colour(s), .kind = Call::FillStyle });
}

void RecordedBoard::setFillColour(Colour c)
{
    fill = c;
    record({ .colour = c, .kind = Call::FillColour });
}

void RecordedBoard::pie(double x, double y, double radius, Colour outline, float start, float end)
{
    record({ .x = x, .y = y, .radius = radius, .start = start, .end = end, .colour = outline, .kind = Call::Pie });
}

void RecordedBoard::circle(double x, double y, double radius, Colour outline)
{
    record({ .x = x, .y = y, .radius = radius, .colour = outline, .kind = Call::Circle });
}

void RecordedBoard::segment(double x1, double y1, double x2, double y2, Colour colour)
{
    record({ .x = x1, .y = y1, .start = x2, .end = y2, .colour = colour, .kind = Call::Segment });
}

void RecordedBoard::text(const TextRect& box, double size, Colour colour, std::string_view utf8)
{
    texts.emplace_back(utf8);
    record({ .x = box.left,
        .y = box.top,
        .radius = size,
        .start = box.width,
        .end = box.height,
        .index = texts.size() - 1,
        .colour = colour,
        .kind = Call::Text });
}

void RecordedBoard::setTextRenderer(TextRenderer* renderer)
{
    textRenderer = renderer;
    pixels->setTextRenderer(renderer);
}

void RecordedBoard::clear()
{
    // Once everything is shown, what came before the clear can never be seen again.
    if (shown == calls.size()) {
        calls.clear();
        texts.clear();
        shown = 0;
        clock.now = 0;
        firstStyle = style;
        firstFill = fill;
    }
    record({ .kind = Call::Clear });
}

void RecordedBoard::record(const Call& c)
{
    calls.push_back(c);
    calls.back().due = clock.now;
}

void RecordedBoard::draw(const Call& c)
{
    RasterSurface& r = *pixels;
    switch (c.kind) {
    case Call::FillStyle:
        r.setFillStyle(FillStyle(c.colour));
        break;
    case Call::FillColour:
        r.setFillColour(c.colour);
        break;
    case Call::Pie:
        r.pie(c.x, c.y, c.radius, c.colour, float(c.start), float(c.end));
        break;
    case Call::Circle:
        r.circle(c.x, c.y, c.radius, c.colour);
        break;
    case Call::Segment:
        r.segment(c.x, c.y, c.start, c.end, c.colour);
        break;
    case Call::Text:
        r.text({ c.x, c.y, c.start, c.end }, c.radius, c.colour, texts[c.index]);
        break;
    case Call::Clear:
        r.clear();
        break;
    }
    markChanged(r.takeDirty());
}

void RecordedBoard::markChanged(const RasterSurface::Rect& r)
{
    if (r.empty())
        return;
    for (int row = r.top / tileSize; row <= (r.bottom - 1) / tileSize; ++row) {
        for (int column = r.left / tileSize; column <= (r.right - 1) / tileSize; ++column)
            changed[std::size_t(row * columns + column)] = true;
    }
}

std::vector<RasterSurface::Rect> RecordedBoard::takeChangedTiles()
{
    std::vector<RasterSurface::Rect> tiles;
    const int w = pixels->width(), h = pixels->height();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = std::size_t(row * columns + column);
            if (!changed[at])
                continue;
            changed[at] = false;
            tiles.push_back({ column * tileSize, row * tileSize, std::min(w, (column + 1) * tileSize),
                std::min(h, (row + 1) * tileSize) });
        }
    }
    return tiles;
}

void RecordedBoard::showUpTo(std::size_t end)
{
    end = std::min(end, calls.size());
    for (; shown < end; ++shown)
        draw(calls[shown]);
}

std::size_t RecordedBoard::firstDueAfter(double elapsed) const
{
    const auto first = calls.begin() + std::ptrdiff_t(shown);
    return std::size_t(std::upper_bound(first, calls.end(), elapsed, [](double t, const Call& c) {
        return t < double(c.due);
    }) - calls.begin());
}

void RecordedBoard::resize(int width, int height, double devicePixelRatio)
{
    pixels = std::make_unique<RasterSurface>(width, height, devicePixelRatio);
    columns = (pixels->width() + tileSize - 1) / tileSize;
    rows = (pixels->height() + tileSize - 1) / tileSize;
    changed.assign(std::size_t(columns * rows), true);
    pixels->setTextRenderer(textRenderer);
    pixels->setFillStyle(firstStyle);
    pixels->setFillColour(firstFill);
    pixels->clear();
    pixels->takeDirty(); // every tile is marked already
    const std::size_t upTo = shown;
    shown = 0;
    showUpTo(upTo);
}
