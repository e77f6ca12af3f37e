/*
 * Holds the state behind the main window and draws its figures on the board. A handler typically
 * changes settings or state, draws, records through show() what the board now holds, and reports
 * through changed(). A move passes through beginMove, runMove and moveShown in that order, and the
 * last two do nothing unless it has begun. Dimensions are taken off by drawing them again in black
 * from the recorded scene and the current settings, so both must still match what was drawn.
 */
#include "model/form1model.h"

#include "animation/moves.h"
#include "figure/sectors.h"
#include "model/design.h"
#include "model/dimensions.h"

#include <algorithm>

namespace {

constexpr int leftButton = 1;
constexpr int rightButton = 2;
constexpr int eraserButton = 32;
constexpr int shiftBit = 1;
constexpr int ctrlBit = 2;
constexpr int altBit = 4;
constexpr int f1Key = 0x70;

const design::Window& form1Design()
{
    return design::window("Form1");
}

// The menu entry that names the dimensions on the board, as the design names it.
std::string dimensionsEntry()
{
    for (const design::MenuEntry& entry : form1Design().menu)
        if (entry.command == design::Command::ToggleDimensions)
            return entry.name;
    return "";
}

// Whether a point in twips lies under one of the window's controls (the board is none).
bool underAControl(double x, double y)
{
    for (const design::Control& c : form1Design().controls) {
        const design::Rect& r = c.rect;
        // Left and top edges count as inside, right and bottom ones do not, so of two controls
        // that touch only one claims a point on the shared edge.
        if (c.kind != design::Kind::Picture && x >= r.left && x < r.left + r.width && y >= r.top
            && y < r.top + r.height)
            return true;
    }
    return false;
}

// The function keys by name, F1 to F12, as key codes; 0 for any other key.
int keyCode(std::string_view key)
{
    // "F2" gives n = 2 and so 0x70 + 2 - 1 = 0x71, the value of f2Key. "F0", "F13" and "Enter"
    // give 0.
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F')
        return 0;
    int n = 0;
    for (const char c : key.substr(1)) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? f1Key + n - 1 : 0;
}

} // namespace

std::string moveModeCaption(MoveMode mode)
{
    return std::string(texts::text(mode == MoveMode::Simple ? texts::Text::SimpleMove : texts::Text::NormalMove));
}

// Both arguments are kept as references, so the settings and the board must outlive the model.
Form1Model::Form1Model(FigureSettings& settings, Surface& board)
    : settings(settings)
    , board(board)
{
}

// Nothing is drawn here; the new colours appear with the next drawing of the circle, as in
// activated().
void Form1Model::created()
{
    mode = MoveMode::Normal;
    settings.SetColors();
    changed();
}

void Form1Model::activated()
{
    redrawCircle();
    changed();
}

bool Form1Model::beginMove()
{
    if (inMove)
        return false;
    inMove = true;
    show(BoardScene::Moving);
    changed();
    return true;
}

// The flag stays set when the move's last frame is done: the row is recorded, and a new move
// allowed, only by moveShown().
void Form1Model::runMove(Pacer& pacer)
{
    if (!inMove)
        return;
    if (mode == MoveMode::Normal)
        RunNormalMove(settings, board, pacer);
    else
        RunSimpleMove(settings, board, pacer);
}

void Form1Model::moveShown()
{
    if (!inMove)
        return;
    // Cleared before the next two calls, because show() and drawDimensions() both hold the
    // dimensions back while it is set.
    inMove = false;
    show(BoardScene::Rearranged);
    drawDimensions();
    changed();
}

void Form1Model::toggleMoveMode()
{
    mode = mode == MoveMode::Normal ? MoveMode::Simple : MoveMode::Normal;
    changed();
}

void Form1Model::originalCircle()
{
    // The names move with the new circle beside the row: the old ones come off first.
    if (shown.dimensions)
        Dimensions::of(shown.scene, settings).erase(board);
    settings.SetColors();
    DrawDividedCircle(board, settings);
    // Read before show() replaces the scene. With the circle already beside the row the scene
    // stays as it is, so repeated calls are harmless to the record. The board is not cleared,
    // hence the writing mark is carried over.
    const bool rowStands = shown.scene == BoardScene::Rearranged || shown.scene == BoardScene::RearrangedAndCircle;
    show(rowStands ? BoardScene::RearrangedAndCircle : BoardScene::DividedCircle, shown.writing);
    drawDimensions();
    changed();
}

void Form1Model::toggleDimensions()
{
    dimensionsOn = !dimensionsOn;
    // During a move only the flag changes; moveShown() draws the dimensions if it is still on
    // then.
    if (inMove) {
        changed();
        return;
    }
    if (dimensionsOn) {
        drawDimensions();
    } else if (shown.dimensions) {
        Dimensions::of(shown.scene, settings).erase(board);
        // The circle's radius is named on the circle itself: the circle is drawn again over it.
        if (shown.scene == BoardScene::DividedCircle || shown.scene == BoardScene::RearrangedAndCircle)
            DrawDividedCircle(board, settings);
        show(shown.scene, shown.writing);
    }
    changed();
}

void Form1Model::sectorCountChanged(int value)
{
    const design::Range& range = design::control(form1Design(), "HScroll1").range;
    // Clamped before narrowing to 16 bits: cast first, 70000 would become 4464 and might pass for
    // a valid count.
    settings.setSectorCount(std::int16_t(std::clamp(value, range.minimum, range.maximum)));
    settings.SetColors();
    redrawCircle();
    changed();
}

void Form1Model::speedChanged(int value)
{
    const design::Range& range = design::control(form1Design(), "HScroll2").range;
    settings.DelayCount = std::int16_t(std::clamp(value, range.minimum, range.maximum));
    changed();
}

// The writing mark goes with the board, but dimensionsOn stays, so the dimensions return with the
// next figure.
void Form1Model::clearBoard()
{
    board.clear();
    show(BoardScene::Empty);
    changed();
}

void Form1Model::pointerMoved(int buttons, double x, double y, Pointer pointer)
{
    if (underAControl(x, y))
        return;
    // The eraser bit replaces the whole button mask, so other buttons held with it don't matter.
    // From a mouse the bit stays in the mask, which then matches neither case in write().
    write(pointer == Pointer::Pen && (buttons & eraserButton) ? rightButton : buttons, x, y);
}

void Form1Model::write(int buttons, double x, double y)
{
    // The mask is compared whole, not bit by bit: left and right together (3) leave no dot. The
    // black dot is larger, 60 against 50, so it covers a white one at the same place.
    if (buttons == leftButton) {
        board.setFillColour(White);
        board.circle(x, y, 50, White);
        if (!shown.writing)
            show(shown.scene, true);
    } else if (buttons == rightButton) {
        board.setFillColour(Black);
        board.circle(x, y, 60, Black);
    }
    changed();
}

bool Form1Model::endsProgram(int keyCode, int shiftState)
{
    // Only the Shift bit counts: Ctrl+Shift+F2 and Alt+Shift+F2 end the program as well.
    return (shiftState & shiftBit) && keyCode == f2Key;
}

bool Form1Model::endsProgram(std::string_view key, bool shift, bool ctrl, bool alt)
{
    return endsProgram(keyCode(key), (shift ? shiftBit : 0) | (ctrl ? ctrlBit : 0) | (alt ? altBit : 0));
}

Form1View Form1Model::view() const
{
    return { { { "Label1", sectorCountText() }, { "Label3", moveModeText() } },
        { { "HScroll1", settings.SectorCount() }, { "HScroll2", settings.DelayCount } },
        { { dimensionsEntry(), dimensionsOn } }, shown, description(), inMove };
}

void Form1Model::changed()
{
    // Counted before the callback, so a listener that asks for revision() gets the new number. An
    // empty std::function would throw if called, hence the test.
    ++changes;
    if (onChange)
        onChange();
}

std::string Form1Model::sectorCountText() const
{
    return std::to_string(settings.SectorCount());
}

std::string Form1Model::description() const
{
    std::string text = describeBoard(shown);
    if (!shown.dimensions)
        return text;
    const std::string separator(texts::text(texts::Text::ListSeparator));
    if (shown.scene == BoardScene::Rearranged || shown.scene == BoardScene::RearrangedAndCircle)
        text += separator + std::string(texts::text(texts::Text::RowDimensionsWords)) + separator
            + std::string(texts::text(texts::Text::AreaFormula));
    if (shown.scene == BoardScene::DividedCircle || shown.scene == BoardScene::RearrangedAndCircle)
        text += separator + std::string(texts::text(texts::Text::CircleDimensionsWords));
    return text;
}

// Only records, drawing nothing. Count and colours are copied as they stand now, so later changes
// to the settings don't reach the record until the next call. Leaving out the writing argument
// drops the mark.
void Form1Model::show(BoardScene scene, bool writing)
{
    const bool named = dimensionsOn && !inMove && scene != BoardScene::Empty && scene != BoardScene::Moving;
    shown = { scene, settings.SectorCount(), settings.UpperLine, settings.LowerLine, settings.UpperFill,
        settings.LowerFill, writing, named };
}

void Form1Model::redrawCircle()
{
    board.clear();
    DrawDividedCircle(board, settings);
    // Must come before drawDimensions(), which chooses what to draw by the recorded scene.
    show(BoardScene::DividedCircle);
    drawDimensions();
}

void Form1Model::drawDimensions()
{
    if (!dimensionsOn || inMove)
        return;
    Dimensions::of(shown.scene, settings).draw(board);
    // Recorded again because the flag may have been switched on since the last show();
    // shown.dimensions later decides whether there is anything to erase.
    show(shown.scene, shown.writing);
}
