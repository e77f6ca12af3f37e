/*
 * Draws and erases sectors by setting the surface's fill colour and then making one pie call with
 * angles from the sector geometry. The erase methods call their drawing counterparts with black
 * fill and outline, so they need the same position, sector angle and radius as when the sector was
 * drawn. The divided circle goes through a separate walk, which can also leave the fill colours
 * alone.
 */
#include "sectors.h"

#include "sectorgeometry.h"

void Sectors::DrawCircleSector(int i, Colour fill, Colour line)
{
    drawSectorAt(i, settings.CenterX, settings.CenterY, fill, line);
}

void Sectors::DrawFirstSectorPie(Colour fill, Colour line)
{
    drawFirstSectorPieAt(settings.CenterX, settings.CenterY, fill, line);
}

void Sectors::EraseCircleSector(int i)
{
    // For i = 0 this figure is open and leaves the inside as it is; eraseFirstSectorPieAt blackens
    // that.
    DrawCircleSector(i, Black, Black);
}

void Sectors::DrawPlacedSector(double x, double y, float a, Colour fill, Colour line)
{
    const float theta = settings.SectorAngle();
    surface.setFillColour(fill);
    surface.pie(x, y, settings.Radius, line, placedStart(a, theta), placedEnd(a, theta));
}

void Sectors::ErasePlacedSector(double x, double y, float a)
{
    DrawPlacedSector(x, y, a, Black, Black);
}

void Sectors::drawSectorAt(int i, double x, double y, Colour fill, Colour line)
{
    const float theta = settings.SectorAngle();
    surface.setFillColour(fill);
    surface.pie(x, y, settings.Radius, line, sectorStart(i, theta), sectorEnd(i, theta));
}

void Sectors::drawFirstSectorPieAt(double x, double y, Colour fill, Colour line)
{
    surface.setFillColour(fill);
    surface.pie(x, y, settings.Radius, line, firstSectorStart, firstSectorEnd(settings.SectorAngle()));
}

void Sectors::eraseSectorAt(int i, double x, double y)
{
    drawSectorAt(i, x, y, Black, Black);
}

void Sectors::eraseFirstSectorPieAt(double x, double y)
{
    drawFirstSectorPieAt(x, y, Black, Black);
}

void walkDividedCircle(Surface& surface, const DividedCircleWalk& walk)
{
    const int n = walk.sectorCount;
    const int h = upperHalfCount(walk.sectorCount);
    const float theta = walk.sectorAngle;
    if (walk.upperFill)
        surface.setFillColour(*walk.upperFill);
    // Sector 0 in the loop below starts at +0.001 and is open, so its inside is filled by this
    // closed pie.
    surface.pie(walk.x, walk.y, walk.radius, walk.upperLine, firstSectorStart, firstSectorEnd(theta));
    // With n = 3, h is 2: sectors 0 and 1 are upper, sector 2 is lower.
    for (int i = 0; i < h; ++i)
        surface.pie(walk.x, walk.y, walk.radius, walk.upperLine, sectorStart(i, theta), sectorEnd(i, theta));
    if (walk.lowerFill)
        surface.setFillColour(*walk.lowerFill);
    for (int i = h; i < n; ++i)
        surface.pie(walk.x, walk.y, walk.radius, walk.lowerLine, sectorStart(i, theta), sectorEnd(i, theta));
}

void DrawDividedCircle(Surface& surface, const FigureSettings& settings)
{
    // The walk sets no fill style, so a transparent one left on the surface would suppress the
    // fills.
    surface.setFillStyle(FillStyle::Solid);
    DividedCircleWalk walk;
    walk.sectorCount = settings.SectorCount();
    walk.sectorAngle = settings.SectorAngle();
    walk.x = settings.CenterX;
    walk.y = settings.CenterY;
    walk.radius = settings.Radius;
    walk.upperLine = settings.UpperLine;
    walk.lowerLine = settings.LowerLine;
    walk.upperFill = settings.UpperFill;
    walk.lowerFill = settings.LowerFill;
    walkDividedCircle(surface, walk);
}
