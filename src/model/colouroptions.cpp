/*
 * Keeps four working colours apart from the settings until ok writes them back, so a window closed
 * without ok changes nothing. pick alters just the array, and json and swatchName read that same
 * array, so a new choice shows before it is stored.
 */
#include "model/colouroptions.h"

#include "figure/boarddescription.h"
#include "model/design.h"
#include "model/json.h"

namespace {

// Indexed by Which: json pairs pickers[i] with colours[i], so "Command3" at index 1 stands for
// UpperFill. The two orders must change together.
constexpr std::array<const char*, ColourOptions::count> pickers = { "Command2", "Command3", "Command4", "Command5" };

// The fill of each half is shown twice: beside its button, and as the outline it becomes from
// 100 sectors on.
constexpr std::array<ColourOptions::Swatch, 6> shownIn = { {
    { "Label7", ColourOptions::UpperLine },
    { "Label8", ColourOptions::UpperFill },
    { "Label2", ColourOptions::UpperFill },
    { "Label9", ColourOptions::LowerLine },
    { "Label10", ColourOptions::LowerFill },
    { "Label5", ColourOptions::LowerFill },
} };

} // namespace

// The array is filled by position, so the settings are listed in the order of Which.
ColourOptions::ColourOptions(FigureSettings& settings)
    : settings(settings)
    , colours { settings.ChosenUpperLine, settings.ChosenUpperFill, settings.ChosenLowerLine, settings.ChosenLowerFill }
{
}

std::span<const char* const> ColourOptions::buttons()
{
    return pickers;
}

std::span<const ColourOptions::Swatch> ColourOptions::swatches()
{
    return shownIn;
}

std::string ColourOptions::swatchName(const Swatch& swatch) const
{
    // Looked up at each call, so the name comes in the chosen language.
    return std::string(design::control("KelvaOPT", swatch.name).accessibleName) + " "
        + colourName(working(swatch.shows));
}

void ColourOptions::ok()
{
    settings.ChosenUpperLine = working(UpperLine);
    settings.ChosenLowerLine = working(LowerLine);
    settings.ChosenUpperFill = working(UpperFill);
    settings.ChosenLowerFill = working(LowerFill);
    // Runs last, so that it works from four new colours and not from a mix of old and new.
    settings.SetColors();
}

std::string ColourOptions::json() const
{
    std::string buttonList = "[";
    for (std::size_t i = 0; i < pickers.size(); ++i)
        buttonList += (i ? "," : "")
            + json::object({ { "name", json::quoted(pickers[i]) }, { "colour", json::colour(colours[i]) } });
    buttonList += "]";
    return json::object({ { "buttons", buttonList }, { "swatches", json::list(swatches(), [this](const Swatch& s) {
                                                          return json::object({ { "name", json::quoted(s.name) },
                                                              { "colour", json::colour(working(s.shows)) },
                                                              { "accessibleName", json::quoted(swatchName(s)) } });
                                                      }) } });
}
