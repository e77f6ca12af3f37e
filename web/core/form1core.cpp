// The main window's model as the page drives it. Every figure goes to the recorded board; the
// page then asks for the pixels of the figures that are due.
#include "form1core.h"

#include "figure/units.h"
#include "figure/zoom.h"
#include "model/form1model.h"
#include "model/json.h"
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
std::string input;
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

std::string_view pageInput()
{
    return input;
}

extern "C" {

// Form1 created: the start values (the title screen's), then the creation handler.
EMSCRIPTEN_KEEPALIVE void form1_created()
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

// The window became active: clear the board, draw the divided circle as the colours stand.
EMSCRIPTEN_KEEPALIVE void form1_activated()
{
    model.activated();
}

// "スタート": the whole move is recorded at once; the page shows it pause by pause and says
// when it has shown the last figure (form1_moveShown). 0 when a move is still being shown.
EMSCRIPTEN_KEEPALIVE int form1_startMove()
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

EMSCRIPTEN_KEEPALIVE void form1_toggleMoveMode()
{
    model.toggleMoveMode();
}

// "もとの円": the circle again at its place, over whatever the board shows.
EMSCRIPTEN_KEEPALIVE void form1_originalCircle()
{
    model.originalCircle();
}

EMSCRIPTEN_KEEPALIVE void form1_sectorCountChanged(int value)
{
    model.sectorCountChanged(value);
}

EMSCRIPTEN_KEEPALIVE void form1_speedChanged(int value)
{
    model.speedChanged(value);
}

// "寸法を表示(&D)": on or off (the view says which).
EMSCRIPTEN_KEEPALIVE void form1_toggleDimensions()
{
    model.toggleDimensions();
}

EMSCRIPTEN_KEEPALIVE void form1_clearBoard()
{
    model.clearBoard();
}

// The factor the page shows the design at in a viewport of width × height CSS pixels: what the
// address's ?scale= text (`length` bytes at `asked`, the page input) asks for where the desktop's
// --scale= would take it, else the fit.
EMSCRIPTEN_KEEPALIVE double form1_zoom(double width, double height, const char* asked, int length)
{
    return zoom::asked(std::string_view(asked, std::size_t(length))).value_or(zoom::fit(width, height));
}

// Room for `size` bytes the page writes for the export it calls next (a key's name, a file's
// name, a document's bytes or text).
EMSCRIPTEN_KEEPALIVE char* page_input(int size)
{
    input.assign(std::size_t(size), '\0');
    return input.data();
}

// Whether the key the page input names ("F2", "a") with these modifiers ends the program.
EMSCRIPTEN_KEEPALIVE int form1_keyEndsProgram(int shift, int ctrl, int alt)
{
    return Form1Model::endsProgram(input, shift != 0, ctrl != 0, alt != 0);
}

// The pointer moved with these buttons held (as the browser reports them; `pen` for a pen) at
// twips x, y: the model writes where the board lies.
EMSCRIPTEN_KEEPALIVE void form1_pointerMoved(int buttons, int pen, double x, double y)
{
    model.pointerMoved(buttons, x, y, pen ? Pointer::Pen : Pointer::Mouse);
}

// A count that grows whenever what the window shows may have changed.
EMSCRIPTEN_KEEPALIVE double form1_revision()
{
    return double(model.revision());
}

// What the window shows: { "texts": { label: text }, "values": { scroll bar: value },
// "checked": { menu entry: checked }, "description", "moving" }.
EMSCRIPTEN_KEEPALIVE const char* form1_view()
{
    const Form1View view = model.view();
    std::string texts = "{", values = "{", checked = "{";
    for (const auto& [name, shown] : view.texts)
        texts += (texts.size() > 1 ? "," : "") + json::quoted(name) + ":" + json::quoted(shown);
    for (const auto& [name, value] : view.values)
        values += (values.size() > 1 ? "," : "") + json::quoted(name) + ":" + std::to_string(value);
    for (const auto& [name, on] : view.checked)
        checked += (checked.size() > 1 ? "," : "") + json::quoted(name) + ":" + json::boolean(on);
    return keep(json::object({ { "texts", texts + "}" }, { "values", values + "}" }, { "checked", checked + "}" },
        { "description", json::quoted(view.description) }, { "moving", json::boolean(view.moving) } }));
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
