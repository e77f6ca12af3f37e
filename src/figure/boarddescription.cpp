/*
 * Puts the board's state and the control values into Japanese text. describeBoard picks the
 * wording by scene and joins the phrases made by row and circle; circle describes each half
 * through halfLooks, which relies on colourName. The functions keep no state, so the same content
 * gives the same text.
 */
#include "boarddescription.h"

#include "sectorgeometry.h"

#include <array>
#include <limits>

namespace {

struct NamedColour {
    Colour colour;
    const char* name;
};

// The preset colours of the figure first, then the colours a colour picker offers most.
constexpr std::array namedColours {
    NamedColour { Black, "黒" },
    NamedColour { White, "白" },
    NamedColour { Red, "赤" },
    NamedColour { LightBlue, "水色" },
    NamedColour { colourFromRgb(128, 128, 128), "灰色" },
    NamedColour { colourFromRgb(0, 0, 255), "青" },
    NamedColour { colourFromRgb(0, 0, 128), "紺" },
    NamedColour { colourFromRgb(128, 255, 255), "空色" },
    NamedColour { colourFromRgb(0, 128, 0), "緑" },
    NamedColour { colourFromRgb(128, 255, 128), "黄緑" },
    NamedColour { colourFromRgb(255, 255, 0), "黄色" },
    NamedColour { colourFromRgb(255, 128, 0), "オレンジ" },
    NamedColour { colourFromRgb(128, 64, 0), "茶色" },
    NamedColour { colourFromRgb(255, 128, 255), "桃色" },
    NamedColour { colourFromRgb(128, 0, 128), "紫" },
};

int distance(Colour a, Colour b)
{
    const int r = redOf(a) - redOf(b), g = greenOf(a) - greenOf(b), bl = blueOf(a) - blueOf(b);
    // The squared distance is enough for comparing and needs no root. Its maximum, 3 × 255² =
    // 195075, fits easily in an int.
    return r * r + g * g + bl * bl;
}

// How a half looks: its fill, or, when the fill is black (100 sectors or more), its outlines.
std::string halfLooks(Colour line, Colour fill)
{
    // A red outline with a black fill is described by the red outline. With both black, the fill's
    // name is used.
    if (fill == Black && line != Black)
        return colourName(line) + "のわく線";
    return colourName(fill);
}

std::string circle(const BoardContent& c)
{
    // The count is narrowed to 16 bits for this call, so it must fit in that range. The lower half
    // below is the remainder, so the two numbers always add up to the total.
    const int upper = upperHalfCount(std::int16_t(c.sectorCount));
    const std::string n = std::to_string(c.sectorCount);
    return "円を " + n + " 等分した図（上半分 " + std::to_string(upper) + " こ " + halfLooks(c.upperLine, c.upperFill)
        + "、下半分 " + std::to_string(c.sectorCount - upper) + " こ " + halfLooks(c.lowerLine, c.lowerFill) + "）";
}

std::string row(const BoardContent& c)
{
    return std::to_string(c.sectorCount) + " 等分したおうぎ形を並べかえた図";
}

} // namespace

std::string colourName(Colour colour)
{
    const NamedColour* nearest = &namedColours.front();
    int best = std::numeric_limits<int>::max();
    for (const NamedColour& named : namedColours) {
        // An exact match returns the bare name; any other colour gets the nearest name with a
        // suffix saying it is only close.
        if (named.colour == colour)
            return named.name;
        // Strictly less, so the earlier entry wins a tie. For (0, 0, 200), "青" at 55² = 3025 beats
        // "紺" at 72² = 5184.
        if (distance(named.colour, colour) < best) {
            best = distance(named.colour, colour);
            nearest = &named;
        }
    }
    return std::string(nearest->name) + "に近い色";
}

std::string describeBoard(const BoardContent& c)
{
    std::string text;
    switch (c.scene) {
    case BoardScene::Empty:
        return c.writing ? "白い点の書きこみがある黒板" : "何も書かれていない黒板";
    case BoardScene::DividedCircle:
        text = circle(c);
        break;
    case BoardScene::Moving:
        // Returns at once, so a board in motion is described without its sector count or any
        // mention of writing.
        return "並べかえの途中";
    case BoardScene::Rearranged:
        text = row(c);
        break;
    case BoardScene::RearrangedAndCircle:
        text = row(c) + "と、" + circle(c);
        break;
    }
    // Reached by the scenes that break out of the switch; the note on writing is added after their
    // finished description.
    return c.writing ? text + "、白い点の書きこみあり" : text;
}

std::string sectorCountValueText(int sectorCount)
{
    return std::to_string(sectorCount) + " 等分";
}

std::string speedValueText(int delayCount)
{
    // The range is fixed text: the value is neither checked against it nor clamped.
    return std::to_string(delayCount) + "（はやい 0 ～ おそい 30000）";
}
