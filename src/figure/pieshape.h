#pragma once

// What one call of the pie primitive draws. Start and end are signed angles in radians within
// -2pi..2pi, counter-clockwise from 3 o'clock as seen on the screen. The arc runs
// counter-clockwise from |start| to |end|, through angle 0 when |end| < |start|; a negative
// value also draws the radius to that end of the arc. Only a figure with both radii is closed,
// and only a closed figure is ever filled.
struct PieShape {
    double arcFrom = 0; // radians
    double arcSpan = 0; // radians, counter-clockwise, 0 <= span < 2pi
    bool startRadius = false;
    bool endRadius = false;
    // The directions the radii are drawn in: the arc's ends, but for one within reach of
    // 3 o'clock, which is drawn at 3 o'clock, 0 (see radiusDirection).
    double startDirection = 0;
    double endDirection = 0;

    bool closed() const { return startRadius && endRadius; }
};

PieShape interpretPie(float start, float end);

// Angle 0 carries no radius, so the circle's radius at 3 o'clock comes as two: sector 0's first at
// 0.001 and the last sector's closing one 0.001 short of a turn. On the design's screen they are
// one line; drawn apart at a zoom they would make that line wider than every other, and erasing
// the last sector would leave an edge of the first behind. A radius within 0.0011 of 3 o'clock is
// therefore drawn at 3 o'clock itself.
double radiusDirection(double angle);
