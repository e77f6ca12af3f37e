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
    shape.startDirection = radiusDirection(shape.arcFrom);
    shape.endDirection = radiusDirection(shape.arcFrom + shape.arcSpan);
    return shape;
}

double radiusDirection(double angle)
{
    constexpr double reach = 0.0011;
    constexpr double turn = 2 * std::numbers::pi;
    // 0 itself, not 2pi: both give the very same line.
    return std::fabs(std::remainder(angle, turn)) <= reach ? 0 : angle;
}
