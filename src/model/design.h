#pragma once

#include "figure/colour.h"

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
};

// A straight line of a window, from (x1, y1) to (x2, y2) in its parent's client area.
struct Line {
    const char* name = "";
    const char* parent = "";
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = Black;
    int width = 1;
};

// An entry of the menu bar (level 0) or of the submenu of the entry before it (level 1).
struct MenuEntry {
    const char* name = "";
    int level = 0;
    // "" for a separator; "&" marks the mnemonic letter.
    const char* caption = "";
    const char* shortcut = "";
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
};

// The title of every message box, and what one says when printing fails (the reason follows, if
// one is known).
constexpr std::string_view messageTitle = "算数図解";
constexpr std::string_view printFailed = "印刷できませんでした。";
// The name of the base figure's print job: what the spooler lists, and the page's title while it prints.
constexpr std::string_view baseFigureJob = "元図";

// What "寸法を表示(&D)" writes on the board, and the words the board's description adds for it.
constexpr std::string_view radiusLabel = "半径";
constexpr std::string_view halfCircumferenceLabel = "円周の半分";
constexpr std::string_view areaFormula = "円の面積 ＝ 半径 × 円周の半分 ＝ 半径 × 半径 × 3.14";
constexpr std::string_view circleDimensionsWords = "半径と円周の半分にしるし";
constexpr std::string_view rowDimensionsWords = "たて 半径、よこ 円周の半分";

// "黒板を画像で保存(&S)…": the file dialog's caption, the name it proposes, its filter, the
// question before a file is replaced (%1 its name) and what a failure says (the file's path and
// the reason follow).
constexpr std::string_view savePictureCaption = "黒板を画像で保存";
constexpr std::string_view pictureFileName = "黒板.png";
constexpr std::string_view pictureFilter = "PNG 画像 (*.png)";
constexpr std::string_view replaceQuestion = "「%1」はもうあります。置きかえますか？";
constexpr std::string_view saveFailed = "画像を保存できませんでした。";
constexpr std::string_view saveFolderNotWritable = "このフォルダには書きこめません。";
constexpr std::string_view saveWriteFailed = "書きこみのとちゅうで失敗しました。ディスクがいっぱいかもしれません。";

std::span<const Window> windows();
// The window of that name; the program asks only for windows it has.
const Window& window(std::string_view name);
const Control& control(const Window& window, std::string_view name);
const Control& control(std::string_view window, std::string_view name);
// The names of the controls that take the keyboard focus, in the keyboard order.
std::vector<std::string> keyboardOrder(const Window& window);

// Every window as one JSON object:
// { "messageTitle", "printFailed", "baseFigureJob", "pictureFileName", "windows": [ { "name", "caption",
//   "rect": [l, t, w, h], "background": "#rrggbb" | null, "frameless", "maximised",
//   "accessibleName", "fileName", "controls": [ { "name", "kind", "text", "rect", "parent",
//   "background", "textColour", "tab", "accessibleName", "accessibleDescription",
//   "range": [min, max, small, large] | null } ], "lines": [ { "name", "parent", "from": [x, y],
//   "to": [x, y], "colour", "width" } ], "menu": [ { "name", "level", "caption", "shortcut",
//   "opens", "checkable", "accessibleName" } ], "keyboardOrder": [names] } ] }
std::string json();

} // namespace design
