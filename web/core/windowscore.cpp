// What the page's other windows ask of the module: the colour dialog's stored choices, and the
// base figure that printing puts on paper.
#include "form1core.h"
#include "svgsurface.h"

#include "figure/basefigure.h"

#include <emscripten.h>

#include <array>
#include <string>

namespace {

std::string baseFigure;

// The four chosen colours in the order the colour dialog names them.
std::array<Colour*, 4> chosenColours()
{
    FigureSettings& s = figureSettings();
    return { &s.ChosenUpperLine, &s.ChosenUpperFill, &s.ChosenLowerLine, &s.ChosenLowerFill };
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

// "ＯＫ" of the colour dialog: its four working colours (0xRRGGBB) become the chosen colours,
// and the drawing colours follow from them for the current sector count.
EMSCRIPTEN_KEEPALIVE void kelvaopt_ok(int upperLine, int upperFill, int lowerLine, int lowerFill)
{
    const std::array<int, 4> values = { upperLine, upperFill, lowerLine, lowerFill };
    const std::array<Colour*, 4> chosen = chosenColours();
    for (std::size_t i = 0; i < chosen.size(); ++i)
        *chosen[i] = colourFromRgb(values[i] >> 16, values[i] >> 8, values[i]);
    figureSettings().SetColors();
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
