/*
 * Gives each text in the chosen language, falling back to the Japanese source. A fixed text is
 * looked up by its enum value and passed to translated, which the windows' own texts reach
 * directly; format fills placeholders in the result. The language is read from language::chosen()
 * at each call, so a later choice affects the next lookup but not text already fetched. Lookups
 * that find no current translation are recorded per language, and untranslated reports them. The
 * size functions and lengthen deal with translations that are longer than the design's text.
 */
#include "texts/texts.h"

#include "texts/language.h"
#include "texts/translations.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace texts {

namespace {

using enum Text;

// clang-format off
constexpr std::array fixed {
    FixedText { MessageTitle, "text|messageTitle", "算数図解", "the title of every message box: the program's name" },
    FixedText { PrintFailed, "text|printFailed", "印刷できませんでした。", "a message box; the reason follows on the next line" },
    FixedText { NoPrinter, "text|noPrinter", "プリンターが設定されていません。", "the reason printing failed" },
    FixedText { NoSpooler, "text|noSpooler", "印刷の受付（CUPS）に接続できません。", "the reason printing failed" },
    FixedText { PrintRefused, "text|printRefused", "プリンターが印刷を受け付けませんでした。", "the reason printing failed" },
    FixedText { BaseFigureJob, "text|baseFigureJob", "元図", "the print job of the divided circle, as the printer queue lists it" },
    FixedText { DocumentMissing, "text|documentMissing", "ファイル「%1」が見つかりません。", "a message box; %1 is the document's file name" },
    FixedText { DocumentUnreadable, "text|documentUnreadable", "ファイル「%1」を読むことができません。", "a message box; %1 is the document's file name" },
    FixedText { DocumentTooLarge, "text|documentTooLarge", "ファイルが大きすぎます。終了します。", "a message box; the document viewer then closes" },
    FixedText { MenuBarName, "text|menuBarName", "メニュー", "the page: what a screen reader calls the menu bar" },
    FixedText { CloseBox, "text|closeBox", "×", "the page: a window's close box in its caption bar (one symbol)" },
    FixedText { CloseBoxName, "text|closeBoxName", "閉じる", "the page: what a screen reader calls the close box" },
    FixedText { MessageOk, "text|messageOk", "OK", "the page: the message box's button" },
    FixedText { EndedTitle, "text|endedTitle", "算数「図解」は終了しました。", "the page after the program has ended: its heading" },
    FixedText { EndedHint, "text|endedHint", "もう一度使うときは、ページを読みこみ直してください。", "the page after the program has ended: below its heading" },
    FixedText { SimpleMove, "text|simpleMove", "簡易移動", "the main window's mode label (Label3, 65 px): the quick move" },
    FixedText { NormalMove, "text|normalMove", "通常移動", "the main window's mode label (Label3, 65 px): the move in steps" },
    FixedText { RadiusLabel, "text|radiusLabel", "半径", "written on the board beside the radius, in a box it chooses" },
    FixedText { HalfCircumferenceLabel, "text|halfCircumferenceLabel", "円周の半分", "written on the board above the row's length" },
    FixedText { AreaFormula, "text|areaFormula", "円の面積 ＝ 半径 × 円周の半分 ＝ 半径 × 半径 × 3.14", "written on the board below the figure; also read by screen readers" },
    FixedText { CircleDimensionsWords, "text|circleDimensionsWords", "半径と円周の半分にしるし", "screen readers: the circle's radius and half its circumference are marked" },
    FixedText { RowDimensionsWords, "text|rowDimensionsWords", "たて 半径、よこ 円周の半分", "screen readers: the row's height is the radius, its length half the circumference" },
    FixedText { SavePictureCaption, "text|savePictureCaption", "黒板を画像で保存", "the file dialog's caption" },
    FixedText { PictureFileName, "text|pictureFileName", "黒板.png", "the file name the save dialog proposes; keep .png" },
    FixedText { PictureFilter, "text|pictureFilter", "PNG 画像 (*.png)", "the file dialog's filter; keep (*.png)" },
    FixedText { ReplaceQuestion, "text|replaceQuestion", "「%1」はもうあります。置きかえますか？", "a question; %1 is the file's name" },
    FixedText { SaveFailed, "text|saveFailed", "画像を保存できませんでした。", "a message box; the file's path and the reason follow" },
    FixedText { SaveFolderNotWritable, "text|saveFolderNotWritable", "このフォルダには書きこめません。", "the reason saving failed" },
    FixedText { SaveWriteFailed, "text|saveWriteFailed", "書きこみのとちゅうで失敗しました。ディスクがいっぱいかもしれません。", "the reason saving failed" },
    FixedText { EmptyBoard, "board|empty", "何も書かれていない黒板", "screen readers: the board is empty" },
    FixedText { WrittenBoard, "board|written", "白い点の書きこみがある黒板", "screen readers: the board has only the white dots a teacher wrote" },
    FixedText { MovingBoard, "board|moving", "並べかえの途中", "screen readers: the sectors are being moved" },
    FixedText { DividedCircle, "board|dividedCircle", "円を %1 等分した図（上半分 %2 こ %3、下半分 %4 こ %5）", "screen readers: %1 the sectors, %2 and %4 those of the upper and lower half, %3 and %5 their colours" },
    FixedText { RearrangedRow, "board|rearrangedRow", "%1 等分したおうぎ形を並べかえた図", "screen readers: %1 the number of sectors lined up" },
    FixedText { RowAndCircle, "board|rowAndCircle", "%1と、%2", "screen readers: %1 the row's words, %2 the circle's" },
    FixedText { WithWriting, "board|withWriting", "%1、白い点の書きこみあり", "screen readers: %1 the figure's words; white dots are written too" },
    FixedText { ListSeparator, "board|listSeparator", "、", "screen readers: between the board's words and the dimensions' words" },
    FixedText { Outlines, "board|outlines", "%1のわく線", "screen readers: how a black half looks: %1 the colour of its outlines" },
    FixedText { NearColour, "board|nearColour", "%1に近い色", "screen readers: a colour with no name, by the nearest name %1" },
    FixedText { SectorCountValue, "board|sectorCountValue", "%1 等分", "the sector count scroll bar's value, read by screen readers: %1 sectors" },
    FixedText { SpeedValue, "board|speedValue", "%1（はやい 0 ～ おそい 30000）", "the speed scroll bar's value, read by screen readers: %1 the pause, 0 fast to 30000 slow" },
    FixedText { ColourBlack, "colour|black", "黒", "a colour's name, read by screen readers" },
    FixedText { ColourWhite, "colour|white", "白", "a colour's name" },
    FixedText { ColourRed, "colour|red", "赤", "a colour's name" },
    FixedText { ColourLightBlue, "colour|lightBlue", "水色", "a colour's name: light blue, #00FFFF-like" },
    FixedText { ColourGrey, "colour|grey", "灰色", "a colour's name" },
    FixedText { ColourBlue, "colour|blue", "青", "a colour's name" },
    FixedText { ColourNavy, "colour|navy", "紺", "a colour's name: navy blue" },
    FixedText { ColourSkyBlue, "colour|skyBlue", "空色", "a colour's name: sky blue" },
    FixedText { ColourGreen, "colour|green", "緑", "a colour's name" },
    FixedText { ColourYellowGreen, "colour|yellowGreen", "黄緑", "a colour's name: yellow-green" },
    FixedText { ColourYellow, "colour|yellow", "黄色", "a colour's name" },
    FixedText { ColourOrange, "colour|orange", "オレンジ", "a colour's name" },
    FixedText { ColourBrown, "colour|brown", "茶色", "a colour's name" },
    FixedText { ColourPink, "colour|pink", "桃色", "a colour's name" },
    FixedText { ColourPurple, "colour|purple", "紫", "a colour's name" },
    FixedText { NoScreen, "terminal|noScreen", "算数図解：画面に接続できません。デスクトップの中で起動してください。", "the terminal, when no screen can be opened; a line in parentheses follows" },
    FixedText { NoScreenPlatform, "terminal|noScreenPlatform", "（%1 の画面を開けませんでした。）", "the terminal: %1 how the window system was given (QT_QPA_PLATFORM=wayland)" },
    FixedText { NoScreenNoDisplay, "terminal|noScreenNoDisplay", "（DISPLAY が設定されていないので、どの画面に表示するかがわかりません。）", "the terminal" },
    FixedText { NoScreenDisplay, "terminal|noScreenDisplay", "（%1 の画面に接続できませんでした。）", "the terminal: %1 how the display was given (DISPLAY=:5)" },
    FixedText { BadScale, "terminal|badScale", "算数図解：--scale=%1 は使えません。fit か 1 から 4 までの数（1.5 など）を指定してください。\n（画面に合わせた大きさで表示します。）", "the terminal: %1 the value given; two lines" },
    FixedText { BadScaleFactor, "terminal|badScaleFactor", "算数図解：QT_SCALE_FACTOR=%1 は使えません。0.25 から 8 までの数（1.5 など）にしてください。\n（QT_SCALE_FACTOR は使わずに、画面に合わせた大きさで表示します。）", "the terminal: %1 the value given; two lines" },
    FixedText { BadXftDpi, "terminal|badXftDpi", "算数図解：X のリソースの Xft.dpi: %1 は使えません。48 から 480 までの数（2 倍の画面なら 192）のはずです。\n（Xft.dpi は 96 として表示します。）", "the terminal: %1 the value given; two lines" },
    FixedText { NoFont, "terminal|noFont", "算数図解：日本語のフォントがないので、文字が四角になります。%1 を入れてください。(No Japanese font: the texts show as boxes. Install %1.)", "the terminal when no installed font shows the language: %1 the Debian package to install; say it in your language (the English half is for Japanese only)" },
    FixedText { FontSample, "terminal|fontSample", "算数図解もとの円スタートｷｬﾝｾﾙ", "not shown: the characters a font must have to show this language's texts (a few of its own script's)" },
    FixedText { BadLanguage, "terminal|badLanguage", "算数図解：--lang=%1 は使えません。%2 のどれかを指定してください。(--lang=%1 is not offered: give one of %2.)", "the terminal: %1 the value given, %2 the languages offered; in Japanese and English whatever the language, as the one asked for is not known", false },
};
// clang-format on

static_assert(fixed.size() == std::size_t(BadLanguage) + 1);

// The table of a language, or null where there is none, as for Japanese and the lengthened test
// language. The pointer is to the element of translationTables() itself, not to a copy.
const TranslationTable* table(std::string_view tag)
{
    for (const TranslationTable& t : translationTables())
        if (t.tag == tag)
            return &t;
    return nullptr;
}

// By language, the contexts asked for that its table lacks.
std::set<std::string>& missing()
{
    // The transparent std::less<> lets find take the string_view without building a string first.
    // References to a map's values survive later insertions, so the set returned stays valid when
    // another language adds its own.
    static std::map<std::string, std::set<std::string>, std::less<>> contexts;
    const std::string_view tag = language::chosen();
    auto found = contexts.find(tag);
    if (found == contexts.end())
        found = contexts.emplace(std::string(tag), std::set<std::string>()).first;
    return found->second;
}

// The number of bytes of the UTF-8 character that starts with `lead`.
std::size_t characterLength(unsigned char lead)
{
    // Looks at the lead byte alone, so it must be called at the start of a character: "算" starts
    // with 0xE7 and gives 3. A continuation byte would be taken for a lead byte.
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

std::span<const FixedText> fixedTexts()
{
    return fixed;
}

std::string_view text(Text id)
{
    // The enum value is the index, so the rows of `fixed` must stand in the order of Text. The
    // static_assert checks only their number; two swapped rows would still compile and show each
    // other's text.
    const FixedText& f = fixed[std::size_t(id)];
    // A text marked untranslatable skips the lookup, so it is also never recorded as missing.
    return f.translatable ? translated(f.context, f.japanese) : f.japanese;
}

// Copies the pattern byte by byte and puts an argument in place of each placeholder. Since the
// number picks the argument, a translation may reorder or repeat them. Inserted arguments are not
// scanned again, so a file name containing "%1" comes out unchanged.
std::string format(Text id, std::initializer_list<std::string_view> arguments)
{
    const std::string_view pattern = text(id);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The index of the argument a placeholder would name: "%2" gives '2' - '1' = 1. A
        // character below '1' wraps round to a huge value, and the last byte of the pattern gets
        // arguments.size(); both fail the test below, so that '%' is copied as it is. Only one
        // digit is read, which limits placeholders to %1 to %9.
        const std::size_t n = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '1') : arguments.size();
        if (pattern[i] == '%' && n < arguments.size()) {
            out += arguments.begin()[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Tries the cases in order: Japanese or an empty text is returned as given, the test language gets
// a generated text, and any other language is looked up in its table. The result may be the
// caller's own pointer, so `japanese` must itself live as long as the result is used.
const char* translated(std::string_view context, const char* japanese)
{
    const std::string_view tag = language::chosen();
    if (tag == language::japanese || !*japanese)
        return japanese;
    if (tag == language::lengthened) {
        // Keeps each lengthened text for the rest of the run, because a bare pointer to it is
        // returned. Map entries do not move and are not changed after they are made, so earlier
        // pointers stay good as more are added.
        static std::map<std::string, std::string> longer;
        const auto [at, made] = longer.try_emplace(std::string(japanese));
        if (made)
            at->second = lengthen(japanese);
        return at->second.c_str();
    }
    if (const TranslationTable* t = table(tag)) {
        // The binary search needs the table sorted by context in byte order, which is how the PO
        // tool writes its rows.
        const auto found = std::lower_bound(t->texts.begin(), t->texts.end(), context,
            [](const Translation& entry, std::string_view c) { return entry.context < c; });
        // The Japanese must match too: a translation made for an earlier wording of the text is
        // passed over and counts as missing.
        if (found != t->texts.end() && found->context == context && std::string_view(found->japanese) == japanese)
            return found->text;
    }
    // Reached when the language has no table, no row for the context, or a row for other Japanese.
    // The set keeps a context once however often it is asked for.
    missing().insert(std::string(context));
    return japanese;
}

// Covers only texts asked for so far, so they must have been fetched in the chosen language before
// this says anything about them. The contexts come sorted. The list is empty for Japanese and the
// test language, which return before anything is recorded.
std::vector<std::string> untranslated()
{
    return { missing().begin(), missing().end() };
}

double fittedSize(double size, double measured, double room)
{
    // The last test keeps a zero or negative width out of the division below.
    if (language::chosen() == language::japanese || measured <= room || measured <= 0)
        return size;
    // At size 12, a width of 120 in a room of 100 gives 12 * 100 / 120 = 10. A width of 200 would
    // need a factor of 0.5, is held at 0.7 and gives 8.4, which still overflows the box.
    return size * std::max(smallestShrink, room / measured);
}

bool shrinks()
{
    // Probes fittedSize with a text twice as wide as its room: a translation gives 0.7, Japanese
    // gives 1. The rule for which languages shrink thus stays in one place.
    return fittedSize(1, 2, 1) < 1;
}

std::string lengthen(std::string_view japanese)
{
    // The characters that may be repeated: not the mnemonic's mark, a placeholder or a line break.
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < japanese.size();) {
        // The cap keeps a character cut off at the end of the text from reaching past it.
        const std::size_t length = std::min(characterLength(japanese[i]), japanese.size() - i);
        // A '%' without a digit from 1 to 9 after it is an ordinary character and may be repeated.
        const bool placeholder
            = japanese[i] == '%' && i + 1 < japanese.size() && japanese[i + 1] >= '1' && japanese[i + 1] <= '9';
        if (placeholder)
            i += 2;
        else if (japanese[i] == '&' || japanese[i] == '\n')
            ++i;
        else {
            characters.push_back(japanese.substr(i, length));
            i += length;
        }
    }
    // The whole original comes first, so its marks, placeholders and line breaks each stay in
    // place, and only collected characters are added behind it. Those view `japanese`, not `out`,
    // so they stay valid while `out` grows.
    std::string out(japanese);
    // At least one character is added, since a third of a short text rounds down to nothing: "半径"
    // has 2 characters, 2 / 3 is 0, and the result is "半径半".
    const std::size_t extra = std::max<std::size_t>(1, characters.size() / 3);
    // The second bound matters when nothing was collected: an empty text or a lone "%1" comes back
    // unchanged.
    for (std::size_t i = 0; i < extra && i < characters.size(); ++i)
        out += characters[i];
    return out;
}

} // namespace texts
