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

    bool closed() const { return startRadius && endRadius; }
};

PieShape interpretPie(float start, float end);
