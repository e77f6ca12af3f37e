// The page's language, chosen before it reads the design, and the size a window's text is set at
// in it: the rules of texts/, as the page asks for them.
#include "form1core.h"

#include "texts/language.h"
#include "texts/texts.h"

#include <emscripten.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

extern "C" {

// The page input holds the language the address asks for (`?lang=`, or the test hook's) on its
// first line, then the browser's languages one a line. The asked one wins where it is a tag
// exactly as offered, else the browser's first offered one, else Japanese. The lengthened test
// language only where `testHook` asked for it, never from the address. The tag chosen.
EMSCRIPTEN_KEEPALIVE const char* language_choose(int testHook)
{
    std::vector<std::string> lines;
    std::string_view input = pageInput();
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        lines.emplace_back(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    std::string_view asked = lines.empty() ? std::string_view() : language::offeredTag(lines.front());
    if (asked == language::lengthened && !testHook)
        asked = {};
    const std::span<const std::string> preferences(
        lines.data() + std::min<std::size_t>(1, lines.size()), lines.size() - std::min<std::size_t>(1, lines.size()));
    language::choose(asked.empty() ? language::fromPreferences(preferences) : asked);
    static std::string chosen;
    chosen = language::chosen();
    return chosen.c_str();
}

// The size (CSS pixels) a window's text is set at where it measures `measured` at `size` in a
// box of `room`: texts::fittedSize.
EMSCRIPTEN_KEEPALIVE double texts_fittedSize(double size, double measured, double room)
{
    return texts::fittedSize(size, measured, room);
}

// Whether the chosen language's texts are ever set smaller (texts::shrinks): not in Japanese.
EMSCRIPTEN_KEEPALIVE int texts_shrink()
{
    return texts::shrinks();
}

} // extern "C"
