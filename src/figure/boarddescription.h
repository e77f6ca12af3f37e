#pragma once

#include "colour.h"

#include <string>

// What the black board shows, in words a pupil understands: a screen reader reads it as the
// board's description, and the browser build puts the same words on its board.
enum class BoardScene {
    Empty, // cleared, nothing drawn
    DividedCircle, // the divided circle in its starting place
    Moving, // a move is running
    Rearranged, // the sectors lined up side by side
    RearrangedAndCircle, // the row and, beside it, the circle drawn again
};

struct BoardContent {
    BoardScene scene = BoardScene::Empty;
    int sectorCount = 0;
    // The drawing colours the figure was drawn in.
    Colour upperLine = Black;
    Colour lowerLine = Black;
    Colour upperFill = Black;
    Colour lowerFill = Black;
    // White dots written with the mouse.
    bool writing = false;
    // The figure's dimensions named on it ("寸法を表示(&D)").
    bool dimensions = false;

    bool operator==(const BoardContent&) const = default;
};

// UTF-8, e.g. "円を 10 等分した図（上半分 5 こ 赤、下半分 5 こ 水色）".
std::string describeBoard(const BoardContent& content);

// A colour's name: the program's own colours by name, any other as the nearest named colour
// ("青に近い色").
std::string colourName(Colour colour);

// What a scroll bar's value means, for the page's sliders to read out: the sector count
// ("10 等分") and the speed, a pause in pause units from fast to slow
// ("10000（はやい 0 ～ おそい 30000）").
std::string sectorCountValueText(int sectorCount);
std::string speedValueText(int delayCount);
