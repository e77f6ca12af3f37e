#pragma once

#include "animation/pacer.h"
#include "figure/surface.h"
#include "raster/rastersurface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The board of the page. Every call on it (a figure, a fill colour or style, a clear) is recorded
// with the moment it is due (in pause units since the last clear, 1 unit = 1 µs), and rasterised
// only when the page asks, so a move can run to its end at once and be shown afterwards pause by
// pause. The calls since the last clear are kept, so the board can be drawn again at another size
// or device pixel ratio. The page shows the buffer as tiles and puts again only the tiles whose
// pixels changed, so a frame costs what changed rather than the whole board.
class RecordedBoard : public Surface {
public:
    // A tile's side in device pixels (the last column and row are cut at the buffer's edge).
    static constexpr int tileSize = 256;

    RecordedBoard();

    void setFillStyle(FillStyle style) override;
    void setFillColour(Colour colour) override;
    void pie(double x, double y, double radius, Colour outline, float start, float end) override;
    void circle(double x, double y, double radius, Colour outline) override;
    void segment(double x1, double y1, double x2, double y2, Colour colour) override;
    void text(const TextRect& box, double size, Colour colour, std::string_view utf8) override;
    void clear() override;

    // Who sets texts into the pixels (the page's canvas); kept across a resize.
    void setTextRenderer(TextRenderer* renderer);

    // The pacer that moves the recording's clock on.
    Pacer& pacer() { return clock; }

    // A new pixel buffer, with what was shown drawn again into it.
    void resize(int width, int height, double devicePixelRatio);
    // Rasterises the calls up to (not including) index `end`.
    void showUpTo(std::size_t end);
    // Index of the first call not yet shown that is due after `elapsed` units.
    std::size_t firstDueAfter(double elapsed) const;

    // When the call at `index` is due (the end of the recording for an index past it).
    std::int64_t dueAt(std::size_t index) const { return index < calls.size() ? calls[index].due : clock.now; }
    // How many calls are recorded.
    std::size_t figureCount() const { return calls.size(); }
    std::size_t shownCount() const { return shown; }
    std::int64_t duration() const { return clock.now; }
    RasterSurface& raster() { return *pixels; }
    // The tiles whose pixels changed since the last call (all of them after a resize), row by row.
    std::vector<RasterSurface::Rect> takeChangedTiles();

private:
    struct Call {
        enum Kind : std::uint8_t { FillStyle, FillColour, Pie, Circle, Segment, Text, Clear };
        // A segment's second point is (start, end); a text's box is x, y, start, end, its size
        // the radius and its words texts[index].
        double x = 0, y = 0, radius = 0;
        double start = 0, end = 0;
        std::size_t index = 0;
        Colour colour = 0; // outline, or the fill colour / style set
        Kind kind = Pie;
        std::int64_t due = 0;
    };
    // A pie's or circle's geometry: two with the same one set the same pixels.
    struct Shape {
        Call::Kind kind;
        double x, y, radius, start, end;
        bool operator==(const Shape&) const = default;
    };
    struct ShapeHash {
        std::size_t operator()(const Shape& s) const
        {
            std::size_t h = s.kind;
            for (const double v : { s.x, s.y, s.radius, s.start, s.end })
                h = h * 1000003u ^ std::hash<double> {}(v + 0.0); // -0 as 0, as == has it
            return h;
        }
    };
    struct Clock : Pacer {
        void pause(int units) override { now += units; }
        std::int64_t now = 0;
    };

    void record(const Call& c);
    void draw(const Call& c);
    void markChanged(const RasterSurface::Rect& r);

    std::vector<Call> calls;
    std::vector<std::string> texts;
    std::size_t shown = 0;
    Clock clock;
    // The fill state the recording starts from.
    FillStyle firstStyle = FillStyle::Solid;
    Colour firstFill = Black;
    FillStyle style = FillStyle::Solid;
    Colour fill = Black;
    std::unique_ptr<RasterSurface> pixels;
    int columns = 1, rows = 1;
    std::vector<bool> changed = std::vector<bool>(1, true);
    TextRenderer* textRenderer = nullptr;
};
