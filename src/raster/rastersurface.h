#pragma once

#include "figure/colour.h"
#include "figure/surface.h"
#include "raster/textrenderer.h"

#include <cstdint>
#include <vector>

// Draws the program's figures into an RGBA pixel buffer (bytes R, G, B, A), for a page's canvas.
// One CSS pixel is 15 twips; the buffer has devicePixelRatio device pixels per CSS pixel, and a
// line is as many device pixels wide as one CSS pixel is, rounded (at least one), so an outline
// looks the same at any zoom. Nothing is antialiased: a pixel belongs to a figure or it does not,
// so drawing the same figure again in black leaves no pixel of it behind.
class RasterSurface : public Surface {
public:
    struct Rect {
        int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
        bool empty() const { return right <= left || bottom <= top; }
    };

    // width and height in device pixels.
    RasterSurface(int width, int height, double devicePixelRatio, Colour background = Black);

    void setFillStyle(FillStyle style) override;
    void setFillColour(Colour colour) override;
    void pie(double x, double y, double radius, Colour outline, float start, float end) override;
    void circle(double x, double y, double radius, Colour outline) override;
    void segment(double x1, double y1, double x2, double y2, Colour colour) override;
    // Set by the renderer given (nothing without one); a pixel is the text's where its coverage
    // is at least half.
    void text(const TextRect& box, double size, Colour colour, std::string_view utf8) override;
    void clear() override;

    void setTextRenderer(TextRenderer* renderer) { texts = renderer; }

    FillStyle fillStyle() const { return style; }
    Colour fillColour() const { return fill; }
    int width() const { return w; }
    int height() const { return h; }
    double devicePixelRatio() const { return dpr; }
    int lineWidth() const { return line; }
    const std::uint8_t* pixels() const { return reinterpret_cast<const std::uint8_t*>(buffer.data()); }
    // The colour of one device pixel.
    Colour pixel(int x, int y) const { return buffer[std::size_t(y) * w + x] & 0xFFFFFF; }

    // The box of the device pixels whose colour changed since the last call (a pixel set again to
    // the colour it has is no change).
    Rect takeDirty();

private:
    void drawFigure(double x, double y, double radius, Colour outline, bool whole, float start, float end);
    void markDirty(const Rect& r);

    int w;
    int h;
    double dpr;
    int line;
    Colour background;
    FillStyle style = FillStyle::Solid;
    Colour fill = Black;
    std::vector<std::uint32_t> buffer;
    Rect dirty;
    TextRenderer* texts = nullptr;
};
