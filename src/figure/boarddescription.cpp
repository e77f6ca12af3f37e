/*
 * Turns the state of the board into a sentence. describeBoard picks the wording by scene and
 * builds it from the phrases for the circle and the row, which take their numbers from the content
 * and their colours from colourName. The wording itself comes from the texts module; this code
 * only fills in the values. Nothing is stored between calls, so equal content gives equal text.
 */
#include "boarddescription.h"

#include "sectorgeometry.h"
#include "texts/texts.h"

#include <array>
#include <limits>

namespace {

using texts::Text;

struct NamedColour {
    Colour colour;
    Text name;
};

// The preset colours of the figure first, then the colours a colour picker offers most.
constexpr std::array namedColours {
    NamedColour { Black, Text::ColourBlack },
    NamedColour { White, Text::ColourWhite },
    NamedColour { Red, Text::ColourRed },
    NamedColour { LightBlue, Text::ColourLightBlue },
    NamedColour { colourFromRgb(128, 128, 128), Text::ColourGrey },
    NamedColour { colourFromRgb(0, 0, 255), Text::ColourBlue },
    NamedColour { colourFromRgb(0, 0, 128), Text::ColourNavy },
    NamedColour { colourFromRgb(128, 255, 255), Text::ColourSkyBlue },
    NamedColour { colourFromRgb(0, 128, 0), Text::ColourGreen },
    NamedColour { colourFromRgb(128, 255, 128), Text::ColourYellowGreen },
    NamedColour { colourFromRgb(255, 255, 0), Text::ColourYellow },
    NamedColour { colourFromRgb(255, 128, 0), Text::ColourOrange },
    NamedColour { colourFromRgb(128, 64, 0), Text::ColourBrown },
    NamedColour { colourFromRgb(255, 128, 255), Text::ColourPink },
    NamedColour { colourFromRgb(128, 0, 128), Text::ColourPurple },
};

// Squared distance in red, green and blue. It serves only for comparison, so no root is taken; the
// largest value, 3 * 255 * 255 = 195075, fits easily in an int.
int distance(Colour a, Colour b)
{
    const int r = redOf(a) - redOf(b), g = greenOf(a) - greenOf(b), bl = blueOf(a) - blueOf(b);
    return r * r + g * g + bl * bl;
}

// How a half looks: its fill, or, when the fill is black (100 sectors or more), its outlines.
std::string halfLooks(Colour line, Colour fill)
{
    // With 100 sectors and a chosen red fill, SetColors gives a red line and a black fill, so the
    // half is described by its red outlines. When line and fill are both black, the half is simply
    // called black.
    if (fill == Black && line != Black)
        return texts::format(Text::Outlines, { colourName(line) });
    return colourName(fill);
}

std::string circle(const BoardContent& c)
{
    // The lower half is given whatever the upper one leaves, so the two numbers add up to the
    // sector count, odd counts included.
    const int upper = upperHalfCount(std::int16_t(c.sectorCount));
    return texts::format(Text::DividedCircle,
        { std::to_string(c.sectorCount), std::to_string(upper), halfLooks(c.upperLine, c.upperFill),
            std::to_string(c.sectorCount - upper), halfLooks(c.lowerLine, c.lowerFill) });
}

std::string row(const BoardContent& c)
{
    return texts::format(Text::RearrangedRow, { std::to_string(c.sectorCount) });
}

} // namespace

std::string colourName(Colour colour)
{
    const NamedColour* nearest = &namedColours.front();
    int best = std::numeric_limits<int>::max();
    for (const NamedColour& named : namedColours) {
        if (named.colour == colour)
            return std::string(texts::text(named.name));
        // The strict comparison keeps the earlier entry on a tie, so the table's order matters.
        // For red 250, green 0, blue 0 the distance to Red is 5 * 5 = 25, the smallest, and the
        // result is the "near" wording with red's name.
        if (distance(named.colour, colour) < best) {
            best = distance(named.colour, colour);
            nearest = &named;
        }
    }
    return texts::format(Text::NearColour, { texts::text(nearest->name) });
}

std::string describeBoard(const BoardContent& c)
{
    std::string text;
    // The empty and moving scenes return at once: the empty board has its own wording for writing,
    // and a running move is described without it. The other scenes fall through to the last line,
    // where writing is added around the finished text.
    switch (c.scene) {
    case BoardScene::Empty:
        return std::string(texts::text(c.writing ? Text::WrittenBoard : Text::EmptyBoard));
    case BoardScene::DividedCircle:
        text = circle(c);
        break;
    case BoardScene::Moving:
        return std::string(texts::text(Text::MovingBoard));
    case BoardScene::Rearranged:
        text = row(c);
        break;
    case BoardScene::RearrangedAndCircle:
        text = texts::format(Text::RowAndCircle, { row(c), circle(c) });
        break;
    }
    return c.writing ? texts::format(Text::WithWriting, { text }) : text;
}

std::string sectorCountValueText(int sectorCount)
{
    return texts::format(Text::SectorCountValue, { std::to_string(sectorCount) });
}

std::string speedValueText(int delayCount)
{
    return texts::format(Text::SpeedValue, { std::to_string(delayCount) });
}
