/*
 * Draws the divided circle on a cleared page, taking only the sector count and angle from the
 * settings.
 */
#include "figure/basefigure.h"

#include "figure/figuresettings.h"
#include "figure/sectors.h"

void drawBaseFigure(Surface& page, const FigureSettings& settings)
{
    page.clear();
    page.setFillStyle(FillStyle::Transparent);
    DividedCircleWalk walk;
    walk.sectorCount = settings.SectorCount();
    walk.sectorAngle = settings.SectorAngle();
    // This centre and radius make the circle span 1000 to 7000 across and 500 to 6500 down.
    walk.x = 4000;
    walk.y = 3500;
    walk.radius = 3000;
    walk.upperLine = Black;
    walk.lowerLine = Black;
    walkDividedCircle(page, walk);
}
