// The words the page gives assistive technology, from the figure core as the desktop's: a
// colour's name and what a scroll bar's value means.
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

// A colour the page writes as 0xRRGGBB, by name ("赤", "青に近い色").
EMSCRIPTEN_KEEPALIVE const char* words_colourName(int rgb)
{
    return keep(colourName(colourFromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)));
}

// What the value of scroll bar `which` (1 the sector count, 2 the speed) means.
EMSCRIPTEN_KEEPALIVE const char* words_scrollValue(int which, int value)
{
    return keep(which == 1 ? sectorCountValueText(value) : speedValueText(value));
}

} // extern "C"
