#pragma once

// The whole design is the 640 × 480 screen it was made for. Both fronts show it scaled by one
// factor so that this screen fits the space they have: the desktop's available screen area, the
// page's viewport in CSS pixels.
namespace zoom {

constexpr int designWidth = 640;
constexpr int designHeight = 480;

// The largest factor at which the design's screen fits width × height, continuous (the page).
constexpr double fit(double width, double height)
{
    const double across = width / designWidth;
    const double down = height / designHeight;
    return across < down ? across : down;
}

// The desktop's factor: the fit rounded down to a quarter, never below the design's own size.
constexpr double desktopFit(double width, double height)
{
    const double quarters = fit(width, height) * 4;
    const int whole = int(quarters);
    return whole < 4 ? 1.0 : whole / 4.0;
}

} // namespace zoom
