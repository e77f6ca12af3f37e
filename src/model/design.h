#pragma once

#include "figure/colour.h"
#include "texts/texts.h"

#include <functional>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every window of the program as it is designed: rectangles in twips, fixed texts, colours, the
// keyboard order and what assistive technology reads. Both fronts lay their windows out from it;
// the page gets it from the module as JSON (design::json).
namespace design {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class Kind { Button, Label, ScrollBar, TextBox, Group, Picture, PictureButton };

// A scroll bar's limits and steps.
struct Range {
    int minimum = 0;
    int maximum = 0;
    int smallStep = 0;
    int largeStep = 0;
};

// A face the design sets where the platform's default is not meant: "System" (the program's
// Japanese UI face) or a named face with the UI face behind it; a size in points, or in pixels
// where the design counts characters a line.
struct Font {
    const char* face = "";
    double points = 0;
    bool bold = false;
    int pixels = 0;
    // How the page sets it in its own faces, in CSS pixels: the size where the point size would
    // not hold the design's boxes (0: the points or pixels above), the distance between the lines
    // of a label or text box and the space between its letters (0: the page's own).
    struct Page {
        int pixels = 0;
        int lineHeight = 0;
        int letterSpacing = 0;
    } page;
};

struct Control {
    const char* name = "";
    Kind kind = Kind::Label;
    // The caption or the fixed text; "" where the design has none.
    const char* text = "";
    // In the client area of its parent: the window, or the group box named `parent`.
    Rect rect;
    const char* parent = "";
    // Unset: the platform's default colour.
    std::optional<Colour> background;
    std::optional<Colour> textColour;
    // The keyboard order among the window's controls; -1 takes no focus.
    int tab = -1;
    // What assistive technology reads where the text alone would not say it; "" reads the text.
    const char* accessibleName = "";
    const char* accessibleDescription = "";
    Range range;
    // Unset (no face): the window's font.
    Font font;
    // The text breaks into lines within the box.
    bool wraps = false;
    // The control this label names, for assistive technology (a scroll bar beside its caption).
    const char* buddy = "";
};

// A straight line of a window, from (x1, y1) to (x2, y2) in its parent's client area.
struct Line {
    const char* name = "";
    const char* parent = "";
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = Black;
    int width = 1;
};

// What a menu entry does: shows the window it names modally, clears the board, asks whether to
// end the program (the window it names is that question), names the dimensions on the board or
// takes them off, or saves the board as a picture.
enum class Command { None, Open, ClearBoard, AskToEnd, ToggleDimensions, SavePicture };

// An entry of the menu bar (level 0) or of the submenu of the entry before it (level 1).
struct MenuEntry {
    const char* name = "";
    int level = 0;
    // "" for a separator; "&" marks the mnemonic letter.
    const char* caption = "";
    const char* shortcut = "";
    Command command = Command::None;
    // The window the entry shows modally; "" for a submenu, a separator or a command of its own.
    const char* opens = "";
    // An entry that is checked or not, each choice its own command; unchecked at the start.
    bool checkable = false;
    // What assistive technology reads where the caption alone would not say it; "" reads the caption.
    const char* accessibleName = "";
};

struct Window {
    const char* name = "";
    const char* caption = "";
    // The outer rectangle on the screen, in twips.
    Rect rect;
    std::optional<Colour> background;
    std::span<const Control> controls;
    std::span<const Line> lines;
    std::span<const MenuEntry> menu;
    bool frameless = false;
    bool maximised = false;
    // What assistive technology reads for the window where its caption is empty.
    const char* accessibleName = "";
    // A document viewer's document, by its file's bare name.
    const char* fileName = "";
    // The font of every control that sets none.
    Font font;
};

// Every window in the chosen language (texts::translated): its texts and its documents' files.
std::span<const Window> windows();
// The window of that name, the control of that name in a window. A name the table lacks is a
// fault of the program: it stops, naming what it asked for.
const Window& window(std::string_view name);
const Control& control(const Window& window, std::string_view name);
const Control& control(std::string_view window, std::string_view name);
// The control of that name where a window may lack it; null then.
const Control* findControl(const Window& window, std::string_view name);
// The names of the controls that take the keyboard focus, in the keyboard order.
std::vector<std::string> keyboardOrder(const Window& window);
// An entry of the menu bar with the entries of its submenu (none for a command of the bar).
struct MenuTitle {
    const MenuEntry* entry = nullptr;
    std::span<const MenuEntry> items;
};
// The window's menu bar as a tree: an entry of level 0 followed by entries of level 1 opens them
// as its submenu.
std::vector<MenuTitle> menuBar(const Window& window);

// The control that has the focus when the window opens: the first of the keyboard order; "" for
// none.
std::string firstFocus(const Window& window);
// What a command is called in JSON ("open", "clearBoard", "askToEnd", "toggleDimensions",
// "savePicture", "").
const char* commandName(Command command);

// Every window as one JSON object:
// { "messageTitle", "printFailed", "baseFigureJob", "pictureFileName", "texts": { "menuBar",
//   "closeBox", "closeBoxName", "messageOk", "endedTitle", "endedHint" }, "windows": [ { "name", "caption",
//   "rect": [l, t, w, h], "background": "#rrggbb" | null, "frameless", "maximised",
//   "accessibleName", "fileName", "font", "controls": [ { "name", "kind", "text", "rect", "parent",
//   "background", "textColour", "tab", "accessibleName", "accessibleDescription",
//   "range": [min, max, small, large] | null, "font": { "face", "points", "bold", "pixels", "page": {
//   "pixels", "lineHeight", "letterSpacing" } } | null,
//   "wraps", "buddy" } ], "lines": [ { "name", "parent", "from": [x, y], "to": [x, y], "colour",
//   "width" } ], "menu": [ { "name", "level", "caption", "shortcut", "command", "opens",
//   "checkable", "accessibleName" } ], "menuBar": [ the entries of level 0 as in "menu", with
//   "separator" and, for a submenu, "items": [ its entries, the same ] ], "keyboardOrder": [names],
//   "firstFocus" } ] }
std::string json();

// Every text of the windows a translation gives, in the table's order, where it is shown: the
// window's, control's or menu entry's name and the field ("Form1/Command1|text"), and the width
// of its box in pixels at the design's size (0 where it has no box of its own: a menu entry, an
// accessible name).
struct TextSource {
    std::string context;
    std::string_view japanese;
    int boxWidth = 0;
    std::string_view note;
};
void eachText(const std::function<void(const TextSource&)>& take);

} // namespace design
