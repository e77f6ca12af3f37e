#pragma once

#include "figure/colour.h"
#include "figure/figuresettings.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// The colour options without their window: four working colours, loaded from the chosen ones when
// the window opens, each picked by its button and shown by its swatches; only "ＯＫ" stores them.
class ColourOptions {
public:
    // The working colours in the order the window names them.
    enum Which { UpperLine, UpperFill, LowerLine, LowerFill };
    static constexpr int count = 4;

    // A swatch: the design's control that shows a working colour.
    struct Swatch {
        const char* name;
        Which shows;
    };

    explicit ColourOptions(FigureSettings& settings);

    // The button (by its design name) that picks each working colour, in the order of Which.
    static std::span<const char* const> buttons();
    static std::span<const Swatch> swatches();

    Colour working(Which which) const { return colours.at(std::size_t(which)); }
    void pick(Which which, Colour colour) { colours.at(std::size_t(which)) = colour; }
    // What assistive technology reads for a swatch: the design's name, then its colour's.
    std::string swatchName(const Swatch& swatch) const;
    // "ＯＫ": the working colours become the chosen ones, and the drawing colours follow from them
    // for the current sector count.
    void ok();

    // { "buttons": [ { "name", "colour": "#rrggbb" } ], "swatches": [ { "name", "colour",
    //   "accessibleName" } ] }: what the window shows now.
    std::string json() const;

private:
    FigureSettings& settings;
    std::array<Colour, count> colours {};
};
