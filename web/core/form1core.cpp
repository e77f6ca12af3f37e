// The main window's handlers as the page calls them. Every figure goes to the recorded board;
// the page then asks for the pixels of the figures that are due.
#include "form1core.h"

#include "animation/moves.h"
#include "figure/sectorgeometry.h"
#include "figure/sectors.h"

#include "figure/units.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

namespace {

FigureSettings settings;
RecordedBoard recorded;
BoardContent content;
std::int16_t moveMode = 0;
std::string description;
int dirtyRect[4];

void redrawCircle()
{
    recorded.clear();
    content = {};
    DrawDividedCircle(recorded, settings);
    content.circle = true;
}

const char* colourName(Colour c)
{
    switch (c) {
    case Black:
        return "黒";
    case White:
        return "白";
    case Red:
        return "赤";
    case LightBlue:
        return "水色";
    case 0xFF0000:
        return "青";
    case 0x00FF00:
        return "緑";
    case 0x00FFFF:
        return "黄色";
    case 0xFF00FF:
        return "むらさき";
    case 0xFFFF00:
        return "空色";
    default:
        return "えらんだ色";
    }
}

std::string circleWords()
{
    const int n = settings.SectorCount(), h = upperHalfCount(settings.SectorCount());
    // From 100 sectors on the fills are black and the outlines carry the colours.
    const bool outlinesOnly = settings.UpperFill == Black && settings.LowerFill == Black;
    const Colour upper = outlinesOnly ? settings.UpperLine : settings.UpperFill;
    const Colour lower = outlinesOnly ? settings.LowerLine : settings.LowerFill;
    const char* kind = outlinesOnly ? "の線" : "";
    char words[256];
    std::snprintf(words, sizeof words, "円を %d 等分した図（上半分 %d こ %s%s、下半分 %d こ %s%s）", n, h,
        colourName(upper), kind, n - h, colourName(lower), kind);
    return words;
}

} // namespace

FigureSettings& figureSettings()
{
    return settings;
}

RecordedBoard& board()
{
    return recorded;
}

BoardContent& boardContent()
{
    return content;
}

extern "C" {

// Form1 created: the start values (the title screen's), then the creation handler's SetColors.
EMSCRIPTEN_KEEPALIVE void form1_create()
{
    settings.assignStartValues();
    moveMode = 0;
    settings.SetColors();
}

// Twips per CSS pixel, for placing the controls and reading the pointer.
EMSCRIPTEN_KEEPALIVE int form1_twipsPerPixel()
{
    return units::twipsPerPixel;
}

EMSCRIPTEN_KEEPALIVE int form1_sectorCount()
{
    return settings.SectorCount();
}

EMSCRIPTEN_KEEPALIVE int form1_delayCount()
{
    return settings.DelayCount;
}

EMSCRIPTEN_KEEPALIVE int form1_moveMode()
{
    return moveMode;
}

// The window became active: clear the board, draw the divided circle as the colours stand.
EMSCRIPTEN_KEEPALIVE void form1_activate()
{
    redrawCircle();
}

// "スタート": the whole move is recorded at once; the page shows it pause by pause.
EMSCRIPTEN_KEEPALIVE void form1_command1()
{
    if (moveMode != 0 && moveMode != 1)
        return;
    content = {};
    if (moveMode == 0)
        RunNormalMove(settings, recorded, recorded.pacer());
    else
        RunSimpleMove(settings, recorded, recorded.pacer());
    content.row = true;
}

EMSCRIPTEN_KEEPALIVE void form1_command2()
{
    moveMode = moveMode == 0 ? 1 : moveMode == 1 ? 0 : moveMode;
}

// "もとの円": the circle again at its place, over whatever the board shows.
EMSCRIPTEN_KEEPALIVE void form1_command3()
{
    settings.SetColors();
    DrawDividedCircle(recorded, settings);
    content.circle = true;
}

EMSCRIPTEN_KEEPALIVE void form1_hscroll1(int value)
{
    settings.setSectorCount(std::int16_t(value));
    settings.SetColors();
    redrawCircle();
}

EMSCRIPTEN_KEEPALIVE void form1_hscroll2(int value)
{
    settings.DelayCount = std::int16_t(value);
}

EMSCRIPTEN_KEEPALIVE void form1_clearBoard()
{
    recorded.clear();
    content = {};
}

// The pointer moved over the board with these buttons held (1 left, 2 right), at twips x, y.
EMSCRIPTEN_KEEPALIVE void form1_write(int buttons, double x, double y)
{
    if (buttons == 1) {
        recorded.setFillColour(White);
        recorded.circle(x, y, 50, White);
        content.writing = true;
    } else if (buttons == 2) {
        recorded.setFillColour(Black);
        recorded.circle(x, y, 60, Black);
    }
}

// What the board shows, in words; `moving` while a move is still being shown.
EMSCRIPTEN_KEEPALIVE const char* form1_describe(int moving)
{
    if (moving) {
        description = "並べかえの途中";
        return description.c_str();
    }
    const int n = settings.SectorCount();
    description.clear();
    if (content.row)
        description = std::to_string(n) + " 等分したおうぎ形を並べかえた図";
    if (content.circle)
        description += (description.empty() ? "" : "と、") + circleWords();
    if (description.empty())
        description = content.writing ? "白い点が書かれた黒板" : "何も書かれていない黒板";
    else if (content.writing)
        description += "、白い点の書きこみあり";
    return description.c_str();
}

// The board's pixels: a buffer of width x height device pixels, RGBA.
EMSCRIPTEN_KEEPALIVE void board_resize(int width, int height, double devicePixelRatio)
{
    recorded.resize(width, height, devicePixelRatio);
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* board_pixels()
{
    return recorded.raster().pixels();
}

EMSCRIPTEN_KEEPALIVE int board_width()
{
    return recorded.raster().width();
}

EMSCRIPTEN_KEEPALIVE int board_height()
{
    return recorded.raster().height();
}

EMSCRIPTEN_KEEPALIVE double board_figureCount()
{
    return double(recorded.figureCount());
}

EMSCRIPTEN_KEEPALIVE double board_shownCount()
{
    return double(recorded.shownCount());
}

// Index of the first figure due later than `elapsed` µs after the move began.
EMSCRIPTEN_KEEPALIVE double board_dueAfter(double elapsed)
{
    return double(recorded.dueAfter(elapsed));
}

// When the figure at `index` is due, in µs after the move began.
EMSCRIPTEN_KEEPALIVE double board_dueAt(double index)
{
    return double(recorded.dueAt(std::size_t(index)));
}

// µs from the first figure to the last.
EMSCRIPTEN_KEEPALIVE double board_duration()
{
    return double(recorded.duration());
}

// Rasterises the figures up to (not including) index `end`.
EMSCRIPTEN_KEEPALIVE void board_showUpTo(double end)
{
    recorded.showUpTo(std::size_t(end));
}

// The device pixels changed since the last call: left, top, right, bottom (four ints).
EMSCRIPTEN_KEEPALIVE const int* board_takeDirty()
{
    const RasterSurface::Rect r = recorded.raster().takeDirty();
    dirtyRect[0] = r.left;
    dirtyRect[1] = r.top;
    dirtyRect[2] = r.right;
    dirtyRect[3] = r.bottom;
    return dirtyRect;
}

} // extern "C"
