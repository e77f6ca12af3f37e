#pragma once

#include <optional>
#include <string>
#include <string_view>

// The language the program speaks, chosen before it says anything: `--lang=TAG` on the command
// line, else the environment as gettext reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
namespace startlanguage {

// The language asked for: the last `--lang=` of the arguments where it names an offered language
// (or the test language), else the environment's; and the value refused, if there was one.
struct Choice {
    std::string_view tag;
    std::optional<std::string> refused;
};
Choice choice(int argc, char** argv);

// What the terminal shows for a `--lang=` value that is not offered, naming those that are.
std::string badValueMessage(const std::string& value);

// Chooses the language (language::choose), naming a refused value on stderr.
void apply(int argc, char** argv);

// Once the application is made: Qt's own dialogs (colour, print, file) in the chosen language,
// with Debian's catalogue of Qt's texts, and Qt's default locale to match. Again after another
// choice, the catalogue before is taken away.
void applyToQt();

} // namespace startlanguage
