/*
 * Raises a lower sector by a tenth of lift(s) per frame: frames m = 0 to 9 cover the heights from
 * zero to nine tenths, and the draw after the loop leaves it at full height.
 */
#include "animation/lift.h"

#include "figure/sectorgeometry.h"

void liftIntoGap(Sectors& sectors, const FigureSettings& s, Pacer& pacer, int x, Colour fill, Colour line)
{
    const float down = downDirection(s);
    const float liftBy = lift(s);
    sectors.DrawPlacedSector(x, s.CenterY, down, fill, line);
    for (int m = 0; m < 10; ++m) {
        const double y = float(s.CenterY) - liftBy / 10.0f * float(m);
        sectors.DrawPlacedSector(x, y, down, fill, line);
        pacer.pause(s.DelayCount);
        sectors.ErasePlacedSector(x, y, down);
        pacer.pause(s.DelayCount);
    }
    sectors.DrawPlacedSector(x, float(s.CenterY) - liftBy / 10.0f * 10.0f, down, fill, line);
}
