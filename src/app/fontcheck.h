#pragma once

// Where no installed font has the program's language, every window shows boxes and nothing says
// why. Then one line on stderr names the language's package to install, in the language and in
// English (a terminal without the font shows the language as boxes too); the program starts all
// the same.
namespace fontcheck {

// Checks the application's font, with the fallbacks Qt finds for it.
void warnIfMissing();

} // namespace fontcheck
