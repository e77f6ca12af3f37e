/*
 * Rearranges a freshly drawn circle sector by sector: the upper half, from 0 up to h - 1, goes
 * directly to its places in the row, then the lower half, from n - 1 down to h, ends in
 * liftIntoGap.
 */
#include "animation/moves.h"

#include "animation/lift.h"

#include "figure/sectorgeometry.h"
#include "figure/sectors.h"

void RunSimpleMove(FigureSettings& settings, Surface& surface, Pacer& pacer)
{
    settings.SetColors();
    surface.clear();
    DrawDividedCircle(surface, settings);
    FigureSettings& s = settings;
    Sectors sectors(surface, s);
    const int n = s.SectorCount();
    const int h = upperHalfCount(s.SectorCount());
    const float up = upDirection(s);

    sectors.DrawFirstSectorPie(Black, s.UpperLine);
    for (int i = 0; i < h; ++i) {
        sectors.EraseCircleSector(i);
        if (i < h - 1)
            sectors.DrawCircleSector(i + 1, s.UpperFill, s.UpperLine);
        // Sector n - 1 stays in the circle throughout this loop and is redrawn after each erasure;
        // at i = h - 1 the next neighbour, h, takes the lower colours.
        sectors.DrawCircleSector(n - 1, s.LowerFill, s.LowerLine);
        if (i == h - 1)
            sectors.DrawCircleSector(i + 1, s.LowerFill, s.LowerLine);
        for (int p = 0; p < 40; ++p)
            pacer.pause(s.DelayCount);
        sectors.DrawPlacedSector(UpSectorX(s, i), s.CenterY, up, s.UpperFill, s.UpperLine);
    }
    for (int i = n - 1; i >= h; --i) {
        sectors.EraseCircleSector(i);
        if (i > h)
            sectors.DrawCircleSector(i - 1, s.LowerFill, s.LowerLine);
        liftIntoGap(sectors, s, pacer, DownSectorX(s, i), s.LowerFill, s.LowerLine);
    }
}
