#include "animation/moves.h"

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
    const float down = downDirection(s);

    sectors.DrawFirstSectorPie(Black, s.UpperLine);
    for (int i = 0; i < h; ++i) {
        sectors.EraseCircleSector(i);
        if (i < h - 1)
            sectors.DrawCircleSector(i + 1, s.UpperFill, s.UpperLine);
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
        const int x = DownSectorX(s, i);
        sectors.DrawPlacedSector(x, s.CenterY, down, s.LowerFill, s.LowerLine);
        const float liftBy = lift(s);
        for (int m = 0; m < 10; ++m) {
            const double y = float(s.CenterY) - liftBy / 10.0f * float(m);
            sectors.DrawPlacedSector(x, y, down, s.LowerFill, s.LowerLine);
            pacer.pause(s.DelayCount);
            sectors.ErasePlacedSector(x, y, down);
            pacer.pause(s.DelayCount);
        }
        sectors.DrawPlacedSector(x, float(s.CenterY) - liftBy / 10.0f * 10.0f, down, s.LowerFill, s.LowerLine);
    }
}
