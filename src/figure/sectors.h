#pragma once

#include "colour.h"
#include "figuresettings.h"
#include "surface.h"

#include <optional>

// The sector operations on one surface. Each sets the surface's fill colour, then draws one pie.
class Sectors {
public:
    Sectors(Surface& surface, const FigureSettings& settings)
        : surface(surface)
        , settings(settings)
    {
    }

    void DrawCircleSector(int i, Colour fill, Colour line);
    void DrawFirstSectorPie(Colour fill, Colour line);
    void EraseCircleSector(int i);
    void DrawPlacedSector(double x, double y, float a, Colour fill, Colour line);
    void ErasePlacedSector(double x, double y, float a);

    // The same figures away from the circle's centre, as the moves carry them.
    void drawSectorAt(int i, double x, double y, Colour fill, Colour line);
    void drawFirstSectorPieAt(double x, double y, Colour fill, Colour line);
    void eraseSectorAt(int i, double x, double y);
    void eraseFirstSectorPieAt(double x, double y);

private:
    Surface& surface;
    const FigureSettings& settings;
};

// One walk over the divided circle: the closed pie of sector 0, then sectors 0 .. h-1 in the
// upper outline, then h .. N-1 in the lower outline. A fill colour, where given, is set before
// its half; without one the surface's fill state is left alone.
struct DividedCircleWalk {
    std::int16_t sectorCount = 3;
    float sectorAngle = 0;
    double x = 0;
    double y = 0;
    double radius = 0;
    Colour upperLine = Black;
    Colour lowerLine = Black;
    std::optional<Colour> upperFill;
    std::optional<Colour> lowerFill;
};

void walkDividedCircle(Surface& surface, const DividedCircleWalk& walk);

// The divided circle at the settings' centre in the drawing colours; clears nothing.
void DrawDividedCircle(Surface& surface, const FigureSettings& settings);
