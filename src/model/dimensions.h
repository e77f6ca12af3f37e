#pragma once

#include "figure/boarddescription.h"
#include "figure/colour.h"
#include "figure/figuresettings.h"
#include "figure/surface.h"

#include <string_view>
#include <vector>

// What "寸法を表示(&D)" draws on the board, in twips: on the divided circle its radius to the right
// and a mark along the arcs of the upper half, named; on the row, the same mark along its top
// edge, double arrows along its height and its length, named, and the formula below. Nothing
// covers a sector or a control; the tests hold the boxes against both.
struct Dimensions {
    struct Line {
        double x1, y1, x2, y2;
        Colour colour;
    };
    // An arc of the pie primitive with positive ends: no radius, no fill.
    struct Arc {
        double x, y, radius;
        float start, end;
        Colour colour;
    };
    struct Text {
        TextRect box;
        double size;
        Colour colour;
        std::string_view text;
    };

    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<Text> texts;

    // What belongs to what the board shows: nothing for an empty board or during a move.
    static Dimensions of(BoardScene scene, const FigureSettings& settings);

    void draw(Surface& surface) const { paint(surface, false); }
    // Draws the same again in black: on the black board that removes it.
    void erase(Surface& surface) const { paint(surface, true); }

private:
    void addCircle(const FigureSettings& s);
    void addRow(const FigureSettings& s, bool circleBeside);
    void addArrow(double x1, double y1, double x2, double y2, Colour colour);
    void paint(Surface& surface, bool black) const;
};
