#pragma once

// Every length of the program is designed in twips (1/1440 inch). The screen shows 15 of them per
// logical pixel (CSS pixel in the browser); a printer page has 1440 per inch.
namespace units {

constexpr int twipsPerPixel = 15;
constexpr int twipsPerInch = 1440;

} // namespace units
