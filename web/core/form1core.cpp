// The main window's model as the page drives it. Every figure goes to the recorded board; the
// page then asks for the pixels of the figures that are due.
#include "form1core.h"

#include "figure/units.h"
#include "figure/zoom.h"
#include "model/form1model.h"
#include "pagetext.h"

#include <emscripten.h>

#include <string>
#include <vector>

namespace {

FigureSettings settings;
RecordedBoard recorded;
PageText pageText;
Form1Model model(settings, recorded);
std::string text;
std::string handed;
std::vector<int> changedTiles;

const char* keep(std::string value)
{
    text = std::move(value);
    return text.c_str();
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

extern "C" {

// Form1 created: the start values (the title screen's), then the creation handler.
EMSCRIPTEN_KEEPALIVE void form1_create()
{
    recorded.setTextRenderer(&pageText);
    settings.assignStartValues();
    model.created();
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

// What the count label and the mode label show.
EMSCRIPTEN_KEEPALIVE const char* form1_sectorCountText()
{
    return keep(model.sectorCountText());
}

EMSCRIPTEN_KEEPALIVE const char* form1_moveModeText()
{
    return keep(model.moveModeText());
}

// The window became active: clear the board, draw the divided circle as the colours stand.
EMSCRIPTEN_KEEPALIVE void form1_activate()
{
    model.activated();
}

// "スタート": the whole move is recorded at once; the page shows it pause by pause and says
// when it has shown the last figure (form1_moveShown). 0 when a move is still being shown.
EMSCRIPTEN_KEEPALIVE int form1_command1()
{
    if (!model.beginMove())
        return 0;
    model.runMove(recorded.pacer());
    return 1;
}

EMSCRIPTEN_KEEPALIVE void form1_moveShown()
{
    model.moveShown();
}

EMSCRIPTEN_KEEPALIVE int form1_moving()
{
    return model.moving();
}

EMSCRIPTEN_KEEPALIVE void form1_command2()
{
    model.toggleMoveMode();
}

// "もとの円": the circle again at its place, over whatever the board shows.
EMSCRIPTEN_KEEPALIVE void form1_command3()
{
    model.originalCircle();
}

EMSCRIPTEN_KEEPALIVE void form1_hscroll1(int value)
{
    model.sectorCountChanged(value);
}

EMSCRIPTEN_KEEPALIVE void form1_hscroll2(int value)
{
    model.speedChanged(value);
}

// "寸法を表示(&D)", and whether it is on.
EMSCRIPTEN_KEEPALIVE void form1_toggleDimensions()
{
    model.toggleDimensions();
}

EMSCRIPTEN_KEEPALIVE int form1_dimensionsShown()
{
    return model.dimensionsShown();
}

EMSCRIPTEN_KEEPALIVE void form1_clearBoard()
{
    model.clearBoard();
}

// The pointer moved over the board with these buttons held (1 left, 2 right), at twips x, y.
EMSCRIPTEN_KEEPALIVE void form1_write(int buttons, double x, double y)
{
    model.write(buttons, x, y);
}

// Room for a text the page hands over: `length` bytes, which it writes, and a terminating zero.
EMSCRIPTEN_KEEPALIVE char* form1_text(int length)
{
    handed.assign(std::size_t(length), '\0');
    return handed.data();
}

// The factor the page shows the design at in a viewport of width × height CSS pixels: what the
// address's ?scale= text (`length` bytes at `asked`) asks for where the desktop's --scale= would
// take it, else the fit.
EMSCRIPTEN_KEEPALIVE double form1_zoom(double width, double height, const char* asked, int length)
{
    return zoom::asked(std::string_view(asked, std::size_t(length))).value_or(zoom::fit(width, height));
}

// Whether a key (its key code, F2 is 0x71) with this shift state (1 Shift, 2 Ctrl, 4 Alt) ends
// the program.
EMSCRIPTEN_KEEPALIVE int form1_endsProgram(int keyCode, int shiftState)
{
    return Form1Model::endsProgram(keyCode, shiftState);
}

// What the board shows, in words.
EMSCRIPTEN_KEEPALIVE const char* form1_describe()
{
    return keep(model.description());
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
EMSCRIPTEN_KEEPALIVE double board_firstDueAfter(double elapsed)
{
    return double(recorded.firstDueAfter(elapsed));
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

// The tiles changed since the last call: their count, then left, top, right, bottom of each
// (device pixels), valid until the next call.
EMSCRIPTEN_KEEPALIVE const int* board_takeChangedTiles()
{
    changedTiles.clear();
    changedTiles.push_back(0);
    for (const RasterSurface::Rect& r : recorded.takeChangedTiles())
        changedTiles.insert(changedTiles.end(), { r.left, r.top, r.right, r.bottom });
    changedTiles[0] = int(changedTiles.size() / 4);
    return changedTiles.data();
}

} // extern "C"
