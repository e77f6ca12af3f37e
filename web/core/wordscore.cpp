// The words the page gives assistive technology, from the figure core as the desktop's: what a
// scroll bar's value means.
#include "figure/boarddescription.h"

#include <emscripten.h>

#include <string>
#include <utility>

namespace {

std::string words;

const char* keep(std::string text)
{
    words = std::move(text);
    return words.c_str();
}

} // namespace

extern "C" {

// What a value of the sector count's scroll bar means ("10 等分").
EMSCRIPTEN_KEEPALIVE const char* words_sectorCount(int value)
{
    return keep(sectorCountValueText(value));
}

// What a value of the speed's scroll bar means.
EMSCRIPTEN_KEEPALIVE const char* words_speed(int value)
{
    return keep(speedValueText(value));
}

} // extern "C"
