/*
 * Computes, from the sector angle, radius and centre, the signed angles a pie call takes, negated
 * so that the radii are drawn too, and the tip positions in the rearranged row.
 */
#include "sectorgeometry.h"

#include <cmath>

std::int16_t upperHalfCount(std::int16_t n)
{
    // An odd count gives the upper half the extra sector: 3 gives 2, 10 gives 5.
    return std::int16_t(n % 2 == 0 ? n / 2 : (n + 1) / 2);
}

float sectorStart(int i, float theta)
{
    const float a = float(i) * theta - 0.001f;
    return -a;
}

float sectorEnd(int i, float theta)
{
    const float a = float(i) * theta - 0.001f + theta;
    return -a;
}

float firstSectorEnd(float theta)
{
    const float a = -0.001f + theta;
    return -a;
}

float placedStart(float a, float theta)
{
    const float v = a - theta / 2.0f;
    return -v;
}

float placedEnd(float a, float theta)
{
    const float v = a - theta / 2.0f + theta;
    return -v;
}

float chord(const FigureSettings& s)
{
    return float(2 * s.Radius) * std::sin(s.SectorAngle() / 2.0f);
}

float lift(const FigureSettings& s)
{
    // Radius times cos(theta/2), the distance from tip to chord, less 2 percent.
    return float(s.Radius) * std::sin(s.PiValue * 2.0f / 4.0f - s.SectorAngle() / 2.0f) * 0.98f;
}

float upDirection(const FigureSettings& s)
{
    return 2.0f * s.PiValue / 4.0f;
}

float downDirection(const FigureSettings& s)
{
    return 2.0f * s.PiValue / 4.0f * 3.0f;
}

int UpSectorX(const FigureSettings& s, int i)
{
    const float x = float(s.CenterX + rowStart) + (float(rowFirstTip) - chord(s) * float(i));
    return int(std::nearbyint(x));
}

int DownSectorX(const FigureSettings& s, int i)
{
    // The last term is half a chord, so lower tips fall between upper ones: sector N-1 lies half a
    // chord left of sector 0's tip.
    const float x = float(s.CenterX + rowStart) + (float(rowFirstTip) - chord(s) * float(s.SectorCount() - i))
        + float(s.Radius) * std::sin(s.SectorAngle() / 2.0f);
    return int(std::nearbyint(x));
}
