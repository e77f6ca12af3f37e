// What the page's other windows ask of the module: the colour options, the document viewers'
// rules, and the base figure that printing puts on paper.
#include "form1core.h"
#include "svgsurface.h"

#include "figure/basefigure.h"
#include "model/colouroptions.h"
#include "model/documentrules.h"

#include <emscripten.h>

#include <array>
#include <optional>
#include <string>

namespace {

std::string baseFigure;
std::string answer;
std::optional<ColourOptions> options;

const char* keep(std::string text)
{
    answer = std::move(text);
    return answer.c_str();
}

Colour fromRgb(int rgb)
{
    return colourFromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

extern "C" {

// The colour options open: the working colours are the chosen ones. What they show, as
// ColourOptions::json.
EMSCRIPTEN_KEEPALIVE const char* colourOptions_open()
{
    options.emplace(figureSettings());
    return keep(options->json());
}

// The colour the button at `index` of the buttons picks is now 0xRRGGBB; what the window shows.
EMSCRIPTEN_KEEPALIVE const char* colourOptions_pick(int index, int rgb)
{
    options->pick(ColourOptions::Which(index), fromRgb(rgb));
    return keep(options->json());
}

// "ＯＫ": the working colours are stored.
EMSCRIPTEN_KEEPALIVE void colourOptions_ok()
{
    options->ok();
}

// The page input holds a file's name: what the viewer says when that document is missing.
EMSCRIPTEN_KEEPALIVE const char* document_missing()
{
    return keep(documents::missingMessage(pageInput()));
}

// The page input holds a document's bytes: how many of them are its text, to be decoded; -1
// when the document is too large (document_tooLarge says so).
EMSCRIPTEN_KEEPALIVE int document_content()
{
    const std::optional<std::string_view> content = documents::content(pageInput());
    return content ? int(content->size()) : -1;
}

EMSCRIPTEN_KEEPALIVE const char* document_tooLarge()
{
    return keep(documents::tooLargeMessage());
}

// Whether the chosen language's documents are UTF-8; else CP932, which the page decodes.
EMSCRIPTEN_KEEPALIVE int document_inUtf8()
{
    return documents::inUtf8() ? 1 : 0;
}

// The page input holds the decoded text (UTF-8): the text as the viewer shows it.
EMSCRIPTEN_KEEPALIVE const char* document_text()
{
    return keep(documents::withCrLf(pageInput()));
}

// The base figure for the current sector count, as the SVG picture the print page shows.
EMSCRIPTEN_KEEPALIVE const char* baseFigure_svg()
{
    SvgSurface page;
    drawBaseFigure(page, figureSettings());
    baseFigure = page.svg();
    return baseFigure.c_str();
}

} // extern "C"
