#pragma once

#include <optional>
#include <string>

// The zoom the program starts at, decided before Qt starts and given to Qt as QT_SCALE_FACTOR:
// `--scale=F` on the command line, else a QT_SCALE_FACTOR the user set, else the fit of the
// design's 640 × 480 screen to the primary screen's work area.
namespace startscale {

// What `--scale=` asked for: a factor, the fit (no factor), or a value that is neither.
struct Request {
    std::optional<double> factor;
    std::optional<std::string> badValue;
};

// The last `--scale=F` of the arguments; F is "fit" or a factor as `zoom::asked` reads it.
Request fromArguments(int argc, char** argv);

// What the terminal shows for a value that is neither.
std::string badValueMessage(const std::string& value);

// Sets QT_SCALE_FACTOR for the QApplication still to come, saying so on stderr for a bad value.
void apply(int argc, char** argv);

} // namespace startscale
