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

// The four chosen colours in the order the colour dialog names them.
std::array<Colour*, 4> chosenColours()
{
    FigureSettings& s = figureSettings();
    return { &s.ChosenUpperLine, &s.ChosenUpperFill, &s.ChosenLowerLine, &s.ChosenLowerFill };
}

Colour fromRgb(int rgb)
{
    return colourFromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

extern "C" {

// Chosen colour `which` (0 upper outline, 1 upper fill, 2 lower outline, 3 lower fill) as the
// page writes colours: 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE int kelvaopt_chosen(int which)
{
    const Colour c = *chosenColours().at(std::size_t(which));
    return (redOf(c) << 16) | (greenOf(c) << 8) | blueOf(c);
}

// "ＯＫ" of the colour dialog with these four working colours (0xRRGGBB).
EMSCRIPTEN_KEEPALIVE void kelvaopt_ok(int upperLine, int upperFill, int lowerLine, int lowerFill)
{
    ColourOptions chosen(figureSettings());
    const std::array<int, 4> values = { upperLine, upperFill, lowerLine, lowerFill };
    for (std::size_t i = 0; i < values.size(); ++i)
        chosen.pick(ColourOptions::Which(i), fromRgb(values[i]));
    chosen.ok();
}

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

// The page input holds the decoded text (UTF-8): the text as the viewer shows it.
EMSCRIPTEN_KEEPALIVE const char* document_text()
{
    return keep(documents::withCrLf(pageInput()));
}

// The base figure for the current sector count, as the SVG picture the print page shows.
EMSCRIPTEN_KEEPALIVE const char* gpriyn_baseFigureSvg()
{
    SvgSurface page;
    drawBaseFigure(page, figureSettings());
    baseFigure = page.svg();
    return baseFigure.c_str();
}

} // extern "C"
