#pragma once

// Every length of the program is designed in twips (1/1440 inch). The screen shows 15 of them per
// logical pixel (CSS pixel in the browser); a printer page has 1440 per inch. Lengths are converted
// here and nowhere else.
namespace units {

constexpr int twipsPerPixel = 15;
constexpr int twipsPerInch = 1440;
constexpr int twipsPerPoint = 20;

// The one rounding rule from twips to pixels: the pixel whose square holds the point, rounded down.
// The design puts every window and control on whole pixels, so their edges convert exactly; a probe
// or a hit test between two pixel edges takes the pixel it lies in. pixelRatio: device pixels per
// logical pixel.
constexpr int toPixels(double twips, double pixelRatio = 1.0)
{
    const double pixels = twips / twipsPerPixel * pixelRatio;
    const int whole = int(pixels);
    return whole > pixels ? whole - 1 : whole;
}

// Pixels to twips is exact: a pixel position is a whole number of twips apart.
constexpr double toTwips(double pixels)
{
    return pixels * twipsPerPixel;
}

// Painter units per twip: on the screen (logical pixels) and on a page of the given resolution.
constexpr double pixelsPerTwip = 1.0 / twipsPerPixel;
constexpr double dotsPerTwip(double dotsPerInch)
{
    return dotsPerInch / twipsPerInch;
}

} // namespace units
