// The main window's handlers as the page calls them. Every figure goes to the recorded board;
// the page then asks for the pixels of the figures that are due.
#include "form1core.h"

#include "animation/moves.h"
#include "figure/sectorgeometry.h"
#include "figure/sectors.h"

#include "figure/units.h"
#include "figure/zoom.h"

#include <emscripten.h>

#include <string>

namespace {

FigureSettings settings;
RecordedBoard recorded;
BoardContent content;
std::int16_t moveMode = 0;
std::string description;
int dirtyRect[4];

// What the board shows now, as the description's words need it.
void show(BoardScene scene, bool writing = false)
{
    content = { scene, settings.SectorCount(), settings.UpperLine, settings.LowerLine, settings.UpperFill,
        settings.LowerFill, writing };
}

void redrawCircle()
{
    recorded.clear();
    DrawDividedCircle(recorded, settings);
    show(BoardScene::DividedCircle);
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
    if (moveMode == 0)
        RunNormalMove(settings, recorded, recorded.pacer());
    else
        RunSimpleMove(settings, recorded, recorded.pacer());
    show(BoardScene::Rearranged);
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
    const bool rowStands = content.scene == BoardScene::Rearranged || content.scene == BoardScene::RearrangedAndCircle;
    show(rowStands ? BoardScene::RearrangedAndCircle : BoardScene::DividedCircle, content.writing);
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
    show(BoardScene::Empty);
}

// The pointer moved over the board with these buttons held (1 left, 2 right), at twips x, y.
EMSCRIPTEN_KEEPALIVE void form1_write(int buttons, double x, double y)
{
    if (buttons == 1) {
        recorded.setFillColour(White);
        recorded.circle(x, y, 50, White);
        if (!content.writing)
            show(content.scene, true);
    } else if (buttons == 2) {
        recorded.setFillColour(Black);
        recorded.circle(x, y, 60, Black);
    }
}

// The factor the page shows the design at in a viewport of width × height CSS pixels: `pinned`
// where the address asks for one (a positive number), else the fit.
EMSCRIPTEN_KEEPALIVE double form1_zoom(double width, double height, double pinned)
{
    return pinned > 0 ? pinned : zoom::fit(width, height);
}

// What the board shows, in words; `moving` while a move is still being shown.
EMSCRIPTEN_KEEPALIVE const char* form1_describe(int moving)
{
    description = moving ? describeBoard({ BoardScene::Moving }) : describeBoard(content);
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
