#pragma once

#include <optional>
#include <string_view>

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

// The factors a user may ask for instead of the fit (the desktop's `--scale=F`, the page's
// `?scale=F`).
constexpr double smallestAsked = 1;
constexpr double largestAsked = 4;

// A plain decimal (digits, at most one point with digits after it) from smallest to largest, read
// in one pass at any length; anything else is none. The desktop reads its QT_SCALE_FACTOR and
// Xft.dpi by it too.
std::optional<double> plainDecimal(std::string_view text, double smallest, double largest);

// The factor a text asks for: a plain decimal from smallestAsked to largestAsked; anything else
// asks for none.
std::optional<double> asked(std::string_view text);

} // namespace zoom
