#pragma once

#include "figure/surface.h"

#include <QColor>
#include <QRectF>

class QPainter;

// Draws the program's figures on any QPainter: the screen board and the printer page.
// Geometry arrives in twips and is scaled by one transform; antialiasing is off and lines are
// one pixel wide (a cosmetic pen), so drawing a figure again in black removes it without residue.
class PainterSurface : public Surface {
public:
    // unitsPerTwip: painter units per twip (1/15 on the screen, dpi/1440 on a printer).
    // area: what clear() paints, in painter units.
    PainterSurface(QPainter& painter, double unitsPerTwip, const QRectF& area, Colour background);

    void setFillStyle(FillStyle style) override;
    void setFillColour(Colour colour) override;
    void pie(double x, double y, double radius, Colour outline, float start, float end) override;
    void circle(double x, double y, double radius, Colour outline) override;
    void segment(double x1, double y1, double x2, double y2, Colour colour) override;
    // In the application's font, unhinted widths measured on the painter's device.
    void text(const TextRect& box, double size, Colour colour, std::string_view utf8) override;
    void clear() override;

    FillStyle fillStyle() const { return style; }
    Colour fillColour() const { return fill; }
    // The painter units a figure of this centre and radius can touch (for repaints).
    QRectF bounds(double x, double y, double radius) const;
    // The same for one pie: only the part of the circle its arc and radii cover.
    QRectF bounds(double x, double y, double radius, float start, float end) const;
    // The same for a line and for a text's box.
    QRectF bounds(double x1, double y1, double x2, double y2) const;
    QRectF bounds(const TextRect& box) const;

private:
    void drawShape(const class QPainterPath& path, Colour outline, bool filled);
    void setPen(Colour colour);

    QPainter& painter;
    double scale;
    QRectF area;
    QColor background;
    qreal lineWidth;
    FillStyle style = FillStyle::Solid;
    Colour fill = Black;
};

QColor toQColor(Colour c);
Colour fromQColor(const QColor& c);
