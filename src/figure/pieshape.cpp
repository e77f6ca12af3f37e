#include "pieshape.h"

#include <cmath>
#include <numbers>

PieShape interpretPie(float start, float end)
{
    PieShape shape;
    const double from = std::fabs(double(start));
    const double to = std::fabs(double(end));
    shape.arcFrom = from;
    shape.arcSpan = to >= from ? to - from : to - from + 2 * std::numbers::pi;
    // A comparison, not the sign bit: -0.0 carries no radius.
    shape.startRadius = start < 0;
    shape.endRadius = end < 0;
    return shape;
}
