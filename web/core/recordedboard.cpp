#include "recordedboard.h"

#include <algorithm>
#include <unordered_map>

// A one-pixel buffer, so that `pixels` is set before the first resize().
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
    // Pauses add to the clock, so due times rise with the index, as the binary search in
    // firstDueAfter() needs.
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

// The raster only sets pixels, never reads them, so a figure whose every pixel a later one of the
// same showing sets again cannot be seen once the showing is done: the same pie or circle drawn
// again, filled or neither filled, and anything before a clear. A move draws each sector, erases
// it with the same figure in black and draws the circle's last sector again at every step, so at
// its fastest most of its figures need no drawing; what the page puts afterwards is the same.
void RecordedBoard::showUpTo(std::size_t end)
{
    end = std::min(end, calls.size());
    if (shown >= end)
        return;
    const std::size_t first = shown;
    std::vector<bool> filled(end - first), hidden(end - first);
    for (std::size_t i = first, s = std::size_t(pixels->fillStyle()); i < end; ++i) {
        if (calls[i].kind == Call::FillStyle)
            s = calls[i].colour;
        filled[i - first] = FillStyle(s) == FillStyle::Solid;
    }
    // Each shape drawn later in this showing, and whether one of those was filled.
    std::unordered_map<Shape, bool, ShapeHash> later;
    bool cleared = false;
    for (std::size_t i = end; i-- > first;) {
        const Call& c = calls[i];
        const bool figure = c.kind == Call::Pie || c.kind == Call::Circle;
        // A fill style or colour is never left out: what follows it is drawn with it.
        if (c.kind != Call::FillStyle && c.kind != Call::FillColour)
            hidden[i - first] = cleared;
        cleared = cleared || c.kind == Call::Clear;
        if (!figure || cleared)
            continue;
        const auto [at, fresh] = later.try_emplace({ c.kind, c.x, c.y, c.radius, c.start, c.end }, filled[i - first]);
        if (!fresh) {
            hidden[i - first] = at->second || !filled[i - first];
            at->second = at->second || filled[i - first];
        }
    }
    for (; shown < end; ++shown)
        if (!hidden[shown - first])
            draw(calls[shown]);
}

std::size_t RecordedBoard::firstDueAfter(double elapsed) const
{
    const auto first = calls.begin() + std::ptrdiff_t(shown);
    // A call due exactly at `elapsed` counts as due: with none shown and dues 0, 0, 500, an
    // elapsed 0 gives index 2.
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
