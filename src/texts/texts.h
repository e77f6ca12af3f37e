#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every text a user sees or hears outside the windows' own (the design's windows translate their
// captions, controls and menus through `translated`): message boxes, the board's words, the
// terminal's lines, the page's own texts. Japanese is the source; the chosen language's text is
// given where a translation has it.
namespace texts {

enum class Text {
    // Message boxes and printing.
    MessageTitle,
    PrintFailed,
    NoPrinter,
    NoSpooler,
    PrintRefused,
    BaseFigureJob,
    // The document viewers.
    DocumentMissing,
    DocumentUnreadable,
    DocumentTooLarge,
    // The page's own, around the windows.
    MenuBarName,
    CloseBox,
    CloseBoxName,
    MessageOk,
    EndedTitle,
    EndedHint,
    // The main window's mode captions.
    SimpleMove,
    NormalMove,
    // "寸法を表示(&D)" on the board, and its words.
    RadiusLabel,
    HalfCircumferenceLabel,
    AreaFormula,
    CircleDimensionsWords,
    RowDimensionsWords,
    // "黒板を画像で保存(&S)…".
    SavePictureCaption,
    PictureFileName,
    PictureFilter,
    ReplaceQuestion,
    SaveFailed,
    SaveFolderNotWritable,
    SaveWriteFailed,
    // The board's description and the scroll bars' values.
    EmptyBoard,
    WrittenBoard,
    MovingBoard,
    DividedCircle,
    RearrangedRow,
    RowAndCircle,
    WithWriting,
    ListSeparator,
    Outlines,
    NearColour,
    SectorCountValue,
    SpeedValue,
    ColourBlack,
    ColourWhite,
    ColourRed,
    ColourLightBlue,
    ColourGrey,
    ColourBlue,
    ColourNavy,
    ColourSkyBlue,
    ColourGreen,
    ColourYellowGreen,
    ColourYellow,
    ColourOrange,
    ColourBrown,
    ColourPink,
    ColourPurple,
    // The terminal's lines before and around the start.
    NoScreen,
    NoScreenPlatform,
    NoScreenNoDisplay,
    NoScreenDisplay,
    BadScale,
    BadScaleFactor,
    BadXftDpi,
    NoFont,
    FontSample,
    BadLanguage,
};

struct FixedText {
    Text id;
    // Where it is shown, for translators (the PO file's msgctxt).
    const char* context;
    const char* japanese;
    // What a translator needs to know beyond the context; "" for nothing.
    const char* note;
    // False for a text said alike in every language (it is not in the translations).
    bool translatable = true;
};

// Every fixed text in the order of Text.
std::span<const FixedText> fixedTexts();

// The text in the chosen language.
std::string_view text(Text id);
// The text with %1, %2, ... replaced by the arguments in turn.
std::string format(Text id, std::initializer_list<std::string_view> arguments);

// A design text in the chosen language: `context` names where it is shown, `japanese` is the
// design's own (returned as it is in Japanese). The pointer lives as long as the program.
const char* translated(std::string_view context, const char* japanese);

// The contexts the chosen language was asked for and has no current translation of (missing, or
// made for a Japanese text the design no longer has), each once; the text shown was the Japanese.
std::vector<std::string> untranslated();

// The size a window's text is set at: the design's `size`, or in a translation smaller so that
// its width `measured` at `size` fits `room` (its box), but never below 70 % of it: a text that
// needs more is too long and gets a shorter wording. The Japanese is the design and is set as it
// is.
constexpr double smallestShrink = 0.7;
double fittedSize(double size, double measured, double room);
// Whether the chosen language's texts are ever set smaller: not in Japanese, where the fronts
// therefore measure nothing.
bool shrinks();

// The test language's form of a text: longer by about a third, its mnemonic and placeholders kept
// once.
std::string lengthen(std::string_view japanese);

} // namespace texts
