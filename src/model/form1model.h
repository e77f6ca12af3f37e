#pragma once

#include "animation/pacer.h"
#include "figure/boarddescription.h"
#include "figure/figuresettings.h"
#include "figure/surface.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Which rearrangement "スタート" runs; the numbers are the mode's own values.
enum class MoveMode : std::int16_t {
    Normal = 0, // "通常移動"
    Simple = 1, // "簡易移動"
};

// The text the mode label shows for a mode.
std::string moveModeCaption(MoveMode mode);

// What the main window shows: each label's text, each scroll bar's value and each checkable
// menu entry's check by the design's name, the board's content and its description, and whether a move runs.
struct Form1View {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, int>> values;
    // Each checkable menu entry by its name, checked or not.
    std::vector<std::pair<std::string, bool>> checked;
    BoardContent content;
    std::string description;
    bool moving = false;
};

// What a pointer is: a pen reports its eraser end as a button of its own.
enum class Pointer { Mouse, Pen };

// The main window without its widgets: what each of its handlers does to the figure settings and
// to the board, and what the board then shows. The desktop window and the page both drive it and
// only lay out, pass input on and show pixels.
class Form1Model {
public:
    Form1Model(FigureSettings& settings, Surface& board);

    // Creation: the colours for the settings as the title screen gave them.
    void created();
    // The window became active: a cleared board with the divided circle in the colours as they stand.
    void activated();
    // "スタート", in three steps so a front can show each: the board reads as moving (false, and
    // nothing done, while a move is still being shown); the move the mode selects runs against
    // the pacer to its last frame; once it has been shown to its end, the row stands.
    bool beginMove();
    void runMove(Pacer& pacer);
    void moveShown();
    // "移動ﾓｰﾄﾞ変更": the other mode; nothing is drawn.
    void toggleMoveMode();
    // "もとの円": the divided circle again at its place, over whatever the board shows.
    void originalCircle();
    // The sector scroll bar's value changed: a cleared board with the new divided circle.
    void sectorCountChanged(int value);
    // The speed scroll bar's value changed.
    void speedChanged(int value);
    // "寸法を表示(&D)": the dimensions named on what the board shows, or taken off it again (the
    // figure drawn again over where they were); during a move they wait for its end. Off at the start.
    void toggleDimensions();
    bool dimensionsShown() const { return dimensionsOn; }
    // "画面ｸﾘｱ(&G)": the board cleared, nothing redrawn.
    void clearBoard();
    // The pointer moved over the board with these buttons held (1 left, 2 right, 4 middle) at
    // x, y in twips: a white dot under the left button alone, a black one under the right alone.
    void write(int buttons, double x, double y);
    // What both fronts forward: the pointer moved with these buttons held (as write, and a pen's
    // eraser end 32 rubs out as the right button does) at x, y in twips, on the board or, in a
    // drag begun on it, over the window's controls. Only the board is written on: a point under
    // one of the window's controls gets no dot.
    void pointerMoved(int buttons, double x, double y, Pointer pointer = Pointer::Mouse);
    // A key pressed anywhere in the window (its key code, and the shift state: 1 Shift, 2 Ctrl,
    // 4 Alt): whether it ends the program at once.
    static bool endsProgram(int keyCode, int shiftState);
    // The same for a key by its name as both fronts name keys ("F2", "a", "Enter") and the
    // modifiers held.
    static bool endsProgram(std::string_view key, bool shift, bool ctrl, bool alt);
    // The key code of F2.
    static constexpr int f2Key = 0x71;

    ::MoveMode MoveMode() const { return mode; }
    bool moving() const { return inMove; }
    // What the count label and the mode label show.
    std::string sectorCountText() const;
    std::string moveModeText() const { return moveModeCaption(mode); }
    // What the board shows, and the same in words.
    const BoardContent& content() const { return shown; }
    std::string description() const;

    // Everything the window shows now, and a count that grows whenever it may have changed.
    Form1View view() const;
    unsigned revision() const { return changes; }
    // Called after every handler that may have changed the view.
    void setChanged(std::function<void()> changed) { onChange = std::move(changed); }

private:
    void changed();
    void show(BoardScene scene, bool writing = false);
    void redrawCircle();
    void drawDimensions();

    FigureSettings& settings;
    Surface& board;
    ::MoveMode mode = MoveMode::Normal;
    bool inMove = false;
    bool dimensionsOn = false;
    BoardContent shown;
    unsigned changes = 0;
    std::function<void()> onChange;
};
