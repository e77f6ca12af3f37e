#pragma once

#include <optional>
#include <string>
#include <string_view>

// The language the program speaks, chosen before it says anything: `--lang=TAG` on the command
// line, else the environment as gettext reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
namespace startlanguage {

// The value of the last `--lang=` of the arguments; none where there is no such argument.
std::optional<std::string> fromArguments(int argc, char** argv);

// What the terminal shows for a `--lang=` value that is not offered, naming those that are.
std::string badValueMessage(const std::string& value);

// Chooses the language (language::choose); a value that is not offered is named on stderr and
// the environment's language taken instead.
void apply(int argc, char** argv);

// Once the application is made: Qt's own dialogs (colour, print, file) in the chosen language,
// with Debian's catalogue of Qt's texts, and Qt's default locale to match.
void applyToQt();

} // namespace startlanguage
