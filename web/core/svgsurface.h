#pragma once

#include "figure/surface.h"

#include <string>

// Draws the program's figures as an SVG picture in twips, for the page that the browser prints.
// The picture starts at twips 0, 0 and is sized in points (20 twips each), so it prints at the
// size the figures are designed at. Outlines are one screen pixel (15 twips) wide.
class SvgSurface : public Surface {
public:
    void setFillStyle(FillStyle style) override;
    void setFillColour(Colour colour) override;
    void pie(double x, double y, double radius, Colour outline, float start, float end) override;
    void circle(double x, double y, double radius, Colour outline) override;
    void segment(double x1, double y1, double x2, double y2, Colour colour) override;
    void text(const TextRect& box, double size, Colour colour, std::string_view utf8) override;
    // The page is white: clearing drops what was drawn.
    void clear() override;

    // The whole picture as SVG markup.
    std::string svg() const;

private:
    void add(const std::string& pathData, Colour outline, bool closed, double x, double y, double radius);

    std::string paths;
    FillStyle style = FillStyle::Solid;
    Colour fill = Black;
    double right = 0;
    double bottom = 0;
};
