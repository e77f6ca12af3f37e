#pragma once

#include <optional>
#include <string>
#include <string_view>

// The zoom the program starts at, decided before Qt starts and given to Qt as QT_SCALE_FACTOR:
// `--scale=F` on the command line, else a QT_SCALE_FACTOR the user set, else the fit of the
// design's 640 × 480 screen to the primary screen's work area. The desktop's Xft.dpi, which Qt
// multiplies in, is checked here too and handed to Qt as the program reads it (QT_FONT_DPI).
namespace startscale {

// A QT_SCALE_FACTOR of the user's, and Xft.dpi: what real screens give.
constexpr double userSmallest = 0.25;
constexpr double userLargest = 8;
constexpr int dpiSmallest = 48;
constexpr int dpiLargest = 480;

// What `--scale=` asked for: a factor, the fit (no factor), or a value that is neither.
struct Request {
    std::optional<double> factor;
    std::optional<std::string> badValue;
};

// The last `--scale=F` of the arguments; F is "fit" or a factor as `zoom::asked` reads it.
Request fromArguments(int argc, char** argv);

// A QT_SCALE_FACTOR's value, when it is a plain decimal from 0.25 to 8.
std::optional<double> userFactor(std::string_view value);

// The dots per inch Qt takes from an Xft.dpi value (rounded to whole dots, as Qt does), when it is
// a plain decimal from 48 to 480.
std::optional<int> dpi(std::string_view value);

// Device pixels per logical pixel at that density, as Qt makes it: never below 1.
double ratio(int dpi);

// What the terminal shows for a value that cannot be used: of `--scale=`, of QT_SCALE_FACTOR, of
// Xft.dpi.
std::string badValueMessage(const std::string& value);
std::string badFactorMessage(const std::string& value);
std::string badDpiMessage(const std::string& value);

// Sets QT_SCALE_FACTOR (and QT_FONT_DPI) for the QApplication still to come, saying so on stderr
// for a value that cannot be used.
void apply(int argc, char** argv);

} // namespace startscale
