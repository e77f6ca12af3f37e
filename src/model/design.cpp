/*
 * Holds the design of the program's windows as constant tables and answers questions about it by
 * name. The control, line and menu arrays come first, and allWindows refers to them through spans.
 * windows() gives that table for Japanese, or a translated copy built at first use and then kept;
 * window and control search what it returns, so callers get texts in the chosen language. json()
 * writes the same data out, together with the derived menu bar, keyboard order and first focus.
 * Names are keys throughout: lookups, parents, buddies and translation contexts depend on them.
 */
#include "model/design.h"

#include "model/json.h"
#include "texts/language.h"
#include "texts/texts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>

// Each entry names only what its design sets; everything else keeps its default on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace design {

namespace {

// Colours used by the labels of Form1's control strip; lightCyan and lightGreen serve two labels
// each, so one change keeps the pairs alike.
constexpr Colour lightCyan = 0xFFFF80;
constexpr Colour pink = 0xFF80FF;
constexpr Colour lightGreen = 0x80FF80;

// The program's bold UI face; in the page's faces 17 pixels hold its boxes (its labels are 17
// pixels high, and "終了します。" has 105 pixels for six characters).
constexpr Font systemBold {
    .face = "System", .points = 13.5, .bold = true, .page = { .pixels = 17, .lineHeight = 17 }
};

// Rectangles are left, top, width and height in twips, 15 to a pixel: Command1 is 1095 by 495,
// which is 73 by 33 pixels. The names are looked up by the main window, so renaming a control here
// without changing it there stops the program. Array order and tab order are separate things:
// Command1 comes first here but has tab 7.
const std::array form1Controls {
    Control { .name = "Command1", .kind = Kind::Button, .text = "スタート", .rect = { 240, 120, 1095, 495 }, .tab = 7 },
    Control {
        .name = "Command3", .kind = Kind::Button, .text = "もとの円", .rect = { 240, 720, 1095, 495 }, .tab = 10 },
    Control { .name = "Label2",
        .text = "等分数",
        .rect = { 2280, 120, 735, 255 },
        .background = lightCyan,
        .tab = 1,
        .buddy = "HScroll1" },
    Control { .name = "Label1",
        .text = "Label1",
        .rect = { 3360, 120, 375, 255 },
        .background = Black,
        .textColour = White,
        .tab = 0,
        .buddy = "HScroll1" },
    Control { .name = "HScroll1",
        .kind = Kind::ScrollBar,
        .rect = { 2280, 480, 1575, 270 },
        .tab = 3,
        .accessibleName = "等分数",
        .accessibleDescription = "円を何等分するか（3 から 250）",
        .range = { 3, 250, 1, 1 } },
    Control { .name = "Label3", .rect = { 4800, 120, 975, 255 }, .background = Black, .textColour = pink, .tab = 9 },
    Control {
        .name = "Command2", .kind = Kind::Button, .text = "移動ﾓｰﾄﾞ変更", .rect = { 4560, 360, 1575, 390 }, .tab = 8 },
    Control { .name = "Label19",
        .text = "ｽﾋﾟｰﾄﾞ",
        .rect = { 7680, 120, 735, 255 },
        .background = lightCyan,
        .textColour = Black,
        .tab = 2,
        .buddy = "HScroll2" },
    Control { .name = "Label21",
        .text = "はやい",
        .rect = { 6480, 480, 735, 255 },
        .background = Black,
        .textColour = lightGreen,
        .tab = 5,
        .buddy = "HScroll2" },
    Control { .name = "HScroll2",
        .kind = Kind::ScrollBar,
        .rect = { 7200, 480, 1575, 270 },
        .tab = 4,
        .accessibleName = "ｽﾋﾟｰﾄﾞ",
        .accessibleDescription = "左のはしがいちばんはやく、右へ行くほどおそい",
        .range = { 0, 30000, 1, 1 } },
    Control { .name = "Label22",
        .text = "おそい",
        .rect = { 8760, 480, 735, 255 },
        .background = Black,
        .textColour = lightGreen,
        .tab = 6,
        .buddy = "HScroll2" },
    // The board behind the controls: the whole client area.
    Control { .name = "board", .kind = Kind::Picture, .accessibleName = "黒板" },
};

// A flat list in which order carries the structure: an entry of level 0 starts a title, and the
// entries of level 1 after it belong to that title. Moving an entry past a title therefore moves
// it to another menu. Entries without a caption are separators. An entry whose command is Open
// must name a window in allWindows, spelled exactly the same.
const std::array form1Menu {
    MenuEntry { .name = "IDM_File", .caption = "ファイル(&F)" },
    MenuEntry { .name = "IDM_Sunpou",
        .level = 1,
        .caption = "寸法を表示(&D)",
        .command = Command::ToggleDimensions,
        .checkable = true,
        .accessibleName = "寸法を表示" },
    MenuEntry { .name = "IDM_GazouHozon",
        .level = 1,
        .caption = "黒板を画像で保存(&S)…",
        .command = Command::SavePicture,
        .accessibleName = "黒板を画像で保存" },
    MenuEntry { .name = "IDM_HSP1", .level = 1 },
    MenuEntry { .name = "IDM_Syuryo",
        .level = 1,
        .caption = "終了(&E)",
        .shortcut = "Ctrl+E",
        .command = Command::AskToEnd,
        .opens = "Syuryo" },
    MenuEntry { .name = "IDM_GamenClr", .caption = "画面ｸﾘｱ(&G)", .command = Command::ClearBoard },
    MenuEntry { .name = "IDM_GPyn", .caption = "元図印刷(P)", .command = Command::Open, .opens = "GPriYN" },
    MenuEntry { .name = "IDM_Option", .caption = "色の変更(&C)", .command = Command::Open, .opens = "KelvaOPT" },
    MenuEntry { .name = "IDM_Help", .caption = "ﾍﾙﾌﾟ(&H)" },
    MenuEntry { .name = "IDM_Atention", .level = 1, .caption = "注意(&A)", .command = Command::Open, .opens = "help1" },
    MenuEntry { .name = "Sp", .level = 1 },
    MenuEntry { .name = "IDM_Mokuteki",
        .level = 1,
        .caption = "目的(&M)",
        .shortcut = "Ctrl+M",
        .command = Command::Open,
        .opens = "Mokuteki" },
    MenuEntry { .name = "IDM_QXKaihatu",
        .level = 1,
        .caption = "ﾌﾟﾛｸﾞﾗﾑについて(&V)",
        .command = Command::Open,
        .opens = "Kaihatu" },
    MenuEntry {
        .name = "IDM_MYprg", .level = 1, .caption = "私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ", .command = Command::Open, .opens = "MyPROG" },
    MenuEntry { .name = "IDM_cp2", .level = 1 },
    MenuEntry {
        .name = "IDM_Sousa", .level = 1, .caption = "操作説明(&Q）", .command = Command::Open, .opens = "Sousa" },
    MenuEntry { .name = "IDM_Jugyo", .level = 1, .caption = "授業で(&J)", .command = Command::Open, .opens = "Jugyo" },
    MenuEntry {
        .name = "IDM_Haihu", .level = 1, .caption = "配布など(&U)", .command = Command::Open, .opens = "SaiHaihu" },
};

// Shared by the title window and its labels and picture, so that their boxes blend into the
// background.
constexpr Colour titleGreen = 0x00FF00;

const std::array form2Controls {
    Control {
        .name = "Label3", .text = "小学校　算数　５年", .rect = { 240, 240, 2295, 255 }, .background = titleGreen },
    Control { .name = "Label1",
        .text = "『　算数図解 』　 Ver.1.3",
        .rect = { 1200, 1200, 4455, 255 },
        .background = titleGreen,
        .textColour = 0xFF00FF,
        .font = systemBold },
    Control { .name = "Label2",
        .text = "（円の面積の公式を等分法によって導く）",
        .rect = { 1320, 1800, 4575, 255 },
        .background = titleGreen },
    Control { .name = "Image1",
        .kind = Kind::Picture,
        .rect = { 600, 2280, 1500, 1500 },
        .background = titleGreen,
        .accessibleName = "円からおうぎ形を一つ取り出した絵" },
    Control { .name = "Label5", .text = "1996.11", .rect = { 2520, 3600, 855, 255 }, .background = titleGreen },
    Control {
        .name = "Label4", .text = "by Ryota Hollin", .rect = { 4080, 3600, 1935, 255 }, .background = titleGreen },
};

// The background of the window and of its label, kept as one value so that the two match.
constexpr Colour exitYellow = 0xE0FFFF;

const std::array syuryoControls {
    Control { .name = "Label1", .text = "終了します。", .rect = { 240, 120, 1575, 255 }, .background = exitYellow },
    Control { .name = "Command1", .kind = Kind::Button, .text = "Ｏ　Ｋ", .rect = { 360, 600, 1455, 375 }, .tab = 0 },
    Control { .name = "Command2", .kind = Kind::Button, .text = "ｷｬﾝｾﾙ", .rect = { 2280, 600, 855, 375 }, .tab = 1 },
};

const std::array byeControls {
    Control { .name = "Label1", .text = "バイバイ!!　またね。", .rect = { 600, 360, 2895, 255 }, .font = systemBold },
};

// The window's background, used again for the lines inside the frame, which look like gaps through
// to the window.
constexpr Colour dialogBlue = 0xFFC0C0;
// The frame's background, repeated on the plain labels inside it so that their boxes do not show.
constexpr Colour frameCyan = 0xFFFFC0;

// A control with a parent is placed from the parent's corner: Label11 has top 240 although Frame1
// itself starts at 1680. The colour options refer to Command2 to Command5 and to the swatches
// Label7, Label8, Label2, Label9, Label10 and Label5 by name, so those names must agree with the
// lists there.
const std::array kelvaoptControls {
    // Laid out for 20 full-width characters a line: the run of spaces ends the first sentence's
    // line and "１００以上" starts a line of its own.
    Control { .name = "Label15",
        .text = "　色の設定は、等分数が１００未満の時を基準にしています。　　　　　　　　　　　　　１００以上の時は、見"
                "づらくなるため、中を塗っていた色（中ぬり）を外枠の色（わく線）にします。",
        .rect = { 360, 240, 4935, 1335 },
        .background = 0xC0FFC0,
        // Five lines of 20 full-width characters in its 89 pixels.
        .font = { .pixels = 16, .page = { .lineHeight = 17 } },
        .wraps = true },
    Control { .name = "Command1", .kind = Kind::Button, .text = "ＯＫ", .rect = { 5760, 480, 975, 615 }, .tab = 0 },
    Control { .name = "Frame1",
        .kind = Kind::Group,
        .text = "色",
        .rect = { 360, 1680, 4935, 2775 },
        .background = frameCyan },
    Control { .name = "Label11",
        .text = "3＜等分数＜100の時",
        .rect = { 600, 240, 2175, 255 },
        .parent = "Frame1",
        .background = frameCyan,
        .font = { .face = "FA ｺﾞｼｯｸ", .points = 12, .page = { .lineHeight = 17 } } },
    Control { .name = "Label12",
        .text = "(100以上の時)",
        .rect = { 3120, 240, 1215, 255 },
        .parent = "Frame1",
        .background = frameCyan,
        // 9.75 points is wider than the box in the page's faces: a pixel less between letters there.
        .font = { .face = "FA ｺﾞｼｯｸ", .points = 9.75, .page = { .letterSpacing = -1 } } },
    Control {
        .name = "Label1", .text = "上", .rect = { 240, 600, 255, 255 }, .parent = "Frame1", .background = frameCyan },
    Control { .name = "Command2",
        .kind = Kind::Button,
        .text = "わく線",
        .rect = { 600, 600, 855, 375 },
        .parent = "Frame1",
        .tab = 1,
        .accessibleName = "上のわく線" },
    // A swatch's name is followed by the name of the colour it shows.
    Control { .name = "Label7",
        .rect = { 1680, 720, 1095, 255 },
        .parent = "Frame1",
        .background = Black,
        .accessibleName = "上のわく線の色" },
    Control { .name = "Label2",
        .rect = { 3240, 720, 735, 255 },
        .parent = "Frame1",
        .background = Black,
        .accessibleName = "100以上の時の上のわく線の色" },
    Control { .name = "Command3",
        .kind = Kind::Button,
        .text = "中ぬり",
        .rect = { 600, 1080, 855, 375 },
        .parent = "Frame1",
        .tab = 2,
        .accessibleName = "上の中ぬり" },
    Control { .name = "Label8",
        .rect = { 1680, 1200, 1095, 255 },
        .parent = "Frame1",
        .background = Black,
        .accessibleName = "上の中ぬりの色" },
    // Black text on black: a plain black swatch, as the fill always is from 100 sectors on.
    Control { .name = "Label3",
        .text = "Label3",
        .rect = { 3240, 1200, 495, 255 },
        .parent = "Frame1",
        .background = Black,
        .textColour = Black,
        .accessibleName = "100以上の時の上の中ぬりの色 黒" },
    Control { .name = "Label13",
        .text = "つねに黒",
        .rect = { 3720, 1200, 975, 255 },
        .parent = "Frame1",
        .background = frameCyan },
    Control {
        .name = "Label4", .text = "下", .rect = { 240, 1680, 255, 255 }, .parent = "Frame1", .background = frameCyan },
    Control { .name = "Command4",
        .kind = Kind::Button,
        .text = "わく線",
        .rect = { 600, 1680, 855, 375 },
        .parent = "Frame1",
        .tab = 3,
        .accessibleName = "下のわく線" },
    Control { .name = "Label9",
        .rect = { 1680, 1680, 1095, 255 },
        .parent = "Frame1",
        .background = Black,
        .accessibleName = "下のわく線の色" },
    Control { .name = "Label5",
        .rect = { 3240, 1680, 735, 255 },
        .parent = "Frame1",
        .background = Black,
        .accessibleName = "100以上の時の下のわく線の色" },
    Control { .name = "Command5",
        .kind = Kind::Button,
        .text = "中ぬり",
        .rect = { 600, 2160, 855, 375 },
        .parent = "Frame1",
        .tab = 4,
        .accessibleName = "下の中ぬり" },
    Control { .name = "Label10",
        .rect = { 1680, 2160, 1095, 255 },
        .parent = "Frame1",
        .background = Black,
        .accessibleName = "下の中ぬりの色" },
    Control { .name = "Label6",
        .text = "Label6",
        .rect = { 3240, 2160, 495, 255 },
        .parent = "Frame1",
        .background = Black,
        .textColour = Black,
        .accessibleName = "100以上の時の下の中ぬりの色 黒" },
    Control { .name = "Label14",
        .text = "つねに黒",
        .rect = { 3720, 2160, 975, 255 },
        .parent = "Frame1",
        .background = frameCyan },
    Control { .name = "Command6", .kind = Kind::Button, .text = "ｷｬﾝｾﾙ", .rect = { 5760, 1320, 975, 375 }, .tab = 5 },
};

// Line3 divides the upper rows from the lower ones (3 pixels wide); Line1 and Line2 lead from each
// fill row to the swatch of the column for 100 or more sectors.
const std::array kelvaoptLines {
    Line { .name = "Line3",
        .parent = "Frame1",
        .x1 = 0,
        .y1 = 1560,
        .x2 = 4920,
        .y2 = 1560,
        .colour = dialogBlue,
        .width = 3 },
    Line { .name = "Line1", .parent = "Frame1", .x1 = 2760, .y1 = 1320, .x2 = 3240, .y2 = 840, .colour = dialogBlue },
    Line { .name = "Line2", .parent = "Frame1", .x1 = 2760, .y1 = 2280, .x2 = 3240, .y2 = 1800, .colour = dialogBlue },
};

// "ＯＫ" has tab 0, so it is the first focus and comes before "ｷｬﾝｾﾙ" in the keyboard order.
const std::array gpriynControls {
    Control { .name = "Label1",
        .text = "等分された元図を印刷しますか？",
        .rect = { 360, 240, 3615, 255 },
        .background = 0x0080FF },
    Control { .name = "Command1", .kind = Kind::Button, .text = "ＯＫ", .rect = { 480, 840, 1575, 495 }, .tab = 0 },
    Control { .name = "Command2", .kind = Kind::Button, .text = "ｷｬﾝｾﾙ", .rect = { 2640, 960, 1335, 375 }, .tab = 1 },
};

// The document viewers: the text, "ｷｬﾝｾﾙ" and "印　刷" at each viewer's own places.
constexpr std::array<Control, 3> viewerControls(
    const char* designText, Rect text, Rect cancel, Rect print, const char* accessibleName)
{
    // The three names are the same for each viewer, so one viewer class can find its controls
    // whichever document it shows. The text has tab 0 and so gets the first focus, ready for
    // scrolling by keyboard.
    return { {
        { .name = "Text1",
            .kind = Kind::TextBox,
            .text = designText,
            .rect = text,
            .tab = 0,
            .accessibleName = accessibleName },
        { .name = "Command1", .kind = Kind::Button, .text = "ｷｬﾝｾﾙ", .rect = cancel, .tab = 1 },
        { .name = "Command2", .kind = Kind::Button, .text = "印　刷", .rect = print, .tab = 2 },
    } };
}

// Written out in full because of its heading, which viewerControls does not make. Text1, Command1
// and Command2 keep the names and tab order they have in the other viewers.
const std::array aboutControls {
    Control { .name = "Label1",
        .text = "このプログラムについて",
        .rect = { 120, 120, 3135, 255 },
        .background = 0xC0C000,
        .textColour = 0xFFFFC0,
        .font = systemBold },
    Control { .name = "Text1",
        .kind = Kind::TextBox,
        .rect = { 0, 600, 9495, 5655 },
        .tab = 0,
        .accessibleName = "このプログラムについて" },
    Control { .name = "Command1", .kind = Kind::Button, .text = "ｷｬﾝｾﾙ", .rect = { 8040, 120, 1215, 375 }, .tab = 1 },
    Control { .name = "Command2", .kind = Kind::Button, .text = "印　刷", .rect = { 6480, 120, 1215, 375 }, .tab = 2 },
};
const std::array myprogControls
    = viewerControls("Text1", { 0, 600, 9495, 5655 }, { 7920, 120, 1335, 375 }, { 6360, 120, 1215, 375 }, "");
const std::array saihaihuControls
    = viewerControls("", { 0, 600, 9495, 5535 }, { 7920, 120, 1455, 375 }, { 5760, 120, 1455, 375 }, "");
const std::array sousaControls
    = viewerControls("", { 0, 600, 9495, 5535 }, { 7800, 120, 1455, 375 }, { 5880, 120, 1455, 375 }, "");
const std::array jugyoControls
    = viewerControls("", { 0, 600, 9495, 5655 }, { 7800, 120, 1455, 375 }, { 5760, 120, 1455, 375 }, "");

const std::array help1Controls {
    Control { .name = "Label1",
        .text = "等分数を多くしたときは、スピードを速くするか、メインメニューで簡易移動を選ぶかして下さい。"
                "今のところアニメーション途中では、中断できませんのでよろしくお願いします。",
        .rect = { 240, 240, 5055, 1095 },
        .background = 0xFFC0C0,
        .wraps = true },
    Control { .name = "Command1", .kind = Kind::Button, .text = "ｷｬﾝｾﾙ", .rect = { 5400, 120, 855, 615 }, .tab = 0 },
};

const std::array mokutekiControls {
    Control {
        .name = "Label1", .text = "『円の面積の求め方』", .rect = { 120, 120, 2415, 255 }, .background = 0xFFC0FF },
    // Laid out for lines of 18 full-width characters: its full-width spaces break it into lines.
    Control { .name = "Text1",
        .kind = Kind::TextBox,
        .text
        = "●　円の面積の公式を等分法によって導　くときに使用する。　　　　　　　　●　教科書では、１６等分ぐらいまでを"
          "　扱っており、それ以上の分割について　は、学習者の想像に任される部分が大　きかったのではないか。本ソフトは３"
          "　～２５０等分が可能である。",
        .rect = { 240, 600, 4455, 2055 },
        .tab = 0,
        .accessibleName = "このプログラムの目的",
        .font = { .pixels = 16, .page = { .lineHeight = 18 } } },
    Control { .name = "Command1",
        .kind = Kind::Button,
        .text = "ｷｬﾝｾﾙ",
        .rect = { 3960, 120, 1095, 375 },
        .background = White,
        .tab = 1 },
};

// UPbutton, Downbutton and PictureButton share one rectangle, so they must be moved together. It
// lies within Label1's box, which runs from 600 to 5535 across and from 600 to 2415 down.
const std::array kaihatuControls {
    // Six fields, each followed by more space than a line holds, so each starts a line of its own.
    Control { .name = "Label1",
        .text = "ソフトウェア名：算数図解 Ver.1.30 　　　　　　　　　　　　　　　　　　 OS　:Windows 3.1 ／ 95 "
                "　　　　　　　　　　　　　　　　　　 言語 :C++20 / Qt 6 　　　　　　　　　　　　　　　　　　 "
                "開発ﾏｼﾝ：PC/AT 互換機 　　　　　　　　　　　　　　　　　　 作者：算数図解 開発チーム "
                "　　　　　　　　　　　　　　　　　　 連絡先：プロジェクトの課題管理",
        .rect = { 600, 600, 4935, 1815 },
        .background = 0x008000,
        .textColour = 0x80FF80,
        // Its six lines spread over the box in the page.
        .font = { .face = "System", .points = 13.5, .bold = true, .page = { .pixels = 17, .lineHeight = 20 } },
        .wraps = true },
    Control { .name = "Command1", .kind = Kind::Button, .text = "ｷｬﾝｾﾙ", .rect = { 4680, 120, 1215, 375 }, .tab = 0 },
    // The picture button: its two faces, and what the keyboard reaches.
    Control { .name = "UPbutton", .kind = Kind::Picture, .rect = { 4920, 1800, 480, 480 } },
    Control { .name = "Downbutton", .kind = Kind::Picture, .rect = { 4920, 1800, 480, 480 } },
    Control { .name = "PictureButton",
        .kind = Kind::PictureButton,
        .rect = { 4920, 1800, 480, 480 },
        .tab = 1,
        .accessibleName = "「このプログラムについて」を開く" },
};

// Rows refer to the arrays above without copying them, so those arrays must last as long as this
// table. Names are compared exactly, which is why "help1" keeps its small h in the menu as well. A
// fileName marks a window as a document's viewer: the main window then opens the common viewer
// instead of looking for a class of its own.
const std::array allWindows {
    Window { .name = "Form1",
        .caption = "算数「図解」　byR.Hollin",
        .rect = { 30, 1830, 9510, 2760 },
        .background = Black,
        .controls = form1Controls,
        .menu = form1Menu,
        .maximised = true },
    Window { .name = "Form2",
        .caption = "タイトル",
        .rect = { 885, 1380, 7035, 4470 },
        .background = titleGreen,
        .controls = form2Controls,
        .frameless = true },
    Window { .name = "Syuryo",
        .caption = "終了",
        .rect = { 1740, 1350, 3585, 1290 },
        .background = exitYellow,
        .controls = syuryoControls,
        .font = systemBold },
    Window { .name = "Bye",
        .caption = "Bye",
        .rect = { 2310, 3225, 4095, 990 },
        .controls = byeControls,
        .frameless = true },
    Window { .name = "KelvaOPT",
        .caption = "オプション",
        .rect = { 825, 1305, 7005, 4770 },
        .background = dialogBlue,
        .controls = kelvaoptControls,
        .lines = kelvaoptLines },
    Window { .name = "GPriYN",
        .caption = "元図印刷",
        .rect = { 1095, 1485, 4380, 1710 },
        .background = 0x80C0FF,
        .controls = gpriynControls },
    Window { .name = "About",
        .rect = { 75, 330, 9480, 6465 },
        .background = 0xFFFF80,
        .controls = aboutControls,
        .maximised = true,
        .accessibleName = "このプログラムについて",
        .fileName = "AbtKX24.txt" },
    Window { .name = "MyPROG",
        .caption = "私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ",
        .rect = { 30, 360, 9510, 6600 },
        .background = 0x00C000,
        .controls = myprogControls,
        .maximised = true,
        .fileName = "MyPROG.txt" },
    Window { .name = "SaiHaihu",
        .caption = "このソフトのコピーなどについて",
        .rect = { -90, 465, 9645, 6345 },
        .background = 0xFFC0C0,
        .controls = saihaihuControls,
        .maximised = true,
        .fileName = "Saihaihu.txt" },
    Window { .name = "Sousa",
        .caption = "操作説明",
        .rect = { 30, 375, 9480, 6450 },
        .background = 0xC0E0FF,
        .controls = sousaControls,
        .maximised = true,
        .fileName = "Sousa.txt" },
    Window { .name = "Jugyo",
        .caption = "授業での活用例",
        .rect = { 75, 525, 9495, 6525 },
        .background = 0xC0C000,
        .controls = jugyoControls,
        .maximised = true,
        .fileName = "JgyoKX24.txt" },
    Window { .name = "help1",
        .caption = "注意",
        .rect = { 390, 1545, 6420, 1650 },
        .background = 0xFF8080,
        .controls = help1Controls },
    Window { .name = "Mokuteki",
        .caption = "このプログラムの目的",
        .rect = { 735, 1605, 5265, 2880 },
        .background = 0xC0FFC0,
        .controls = mokutekiControls },
    Window { .name = "Kaihatu",
        .caption = "プログラムについて",
        .rect = { 405, 615, 6210, 2940 },
        .background = 0xFFC0C0,
        .controls = kaihatuControls },
};

using json::boolean;
using json::list;
using json::numbers;
using json::quoted;

// An unset colour becomes a bare null, so a reader can tell "not set" from black.
std::string colour(std::optional<Colour> c)
{
    return c ? json::colour(*c) : "null";
}

// Gives the numbers in the order left, top, width, height; Form1's Command1 comes out with 240,
// 120, 1095 and 495.
std::string rect(const Rect& r)
{
    return numbers({ r.left, r.top, r.width, r.height });
}

// %g leaves out needless zeros, so 13.5 stays "13.5" and 12.0 becomes "12".
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Null means that the design sets no font. A face or a pixel size is enough to count as one:
// Label15 of KelvaOPT has no face but 16 pixels, so it is written. A font that set nothing but its
// page part would come out as null.
std::string fontJson(const Font& f)
{
    if (!*f.face && !f.pixels)
        return "null";
    const Font::Page& p = f.page;
    return json::object({ { "face", quoted(f.face) }, { "points", number(f.points) }, { "bold", boolean(f.bold) },
        { "pixels", std::to_string(f.pixels) },
        { "page",
            json::object({ { "pixels", std::to_string(p.pixels) }, { "lineHeight", std::to_string(p.lineHeight) },
                { "letterSpacing", std::to_string(p.letterSpacing) } }) } });
}

// The switch has no default, so that a compiler can warn when a new Kind is not handled here. The
// empty string at the end is for a value outside the enumeration.
const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Button:
        return "button";
    case Kind::Label:
        return "label";
    case Kind::ScrollBar:
        return "scrollbar";
    case Kind::TextBox:
        return "textbox";
    case Kind::Group:
        return "group";
    case Kind::Picture:
        return "picture";
    case Kind::PictureButton:
        return "picturebutton";
    }
    return "";
}

// The range is written for scroll bars and is null for other kinds, whose range has no meaning.
// HScroll1 gives 3, 250, 1, 1: minimum, maximum, small step, large step.
std::string controlJson(const Control& c)
{
    const bool scrolls = c.kind == Kind::ScrollBar;
    const Range& r = c.range;
    return json::object({ { "name", quoted(c.name) }, { "kind", quoted(kindName(c.kind)) }, { "text", quoted(c.text) },
        { "rect", rect(c.rect) }, { "parent", quoted(c.parent) }, { "background", colour(c.background) },
        { "textColour", colour(c.textColour) }, { "tab", std::to_string(c.tab) },
        { "accessibleName", quoted(c.accessibleName) }, { "accessibleDescription", quoted(c.accessibleDescription) },
        { "range", scrolls ? numbers({ r.minimum, r.maximum, r.smallStep, r.largeStep }) : "null" },
        { "font", fontJson(c.font) }, { "wraps", boolean(c.wraps) }, { "buddy", quoted(c.buddy) } });
}

std::string lineJson(const Line& l)
{
    return json::object(
        { { "name", quoted(l.name) }, { "parent", quoted(l.parent) }, { "from", numbers({ l.x1, l.y1 }) },
            { "to", numbers({ l.x2, l.y2 }) }, { "colour", colour(l.colour) }, { "width", std::to_string(l.width) } });
}

// One entry as it stands in the flat list, with its level. menuBarEntryJson builds on this text
// for the grouped form.
std::string menuJson(const MenuEntry& m)
{
    return json::object({ { "name", quoted(m.name) }, { "level", std::to_string(m.level) },
        { "caption", quoted(m.caption) }, { "shortcut", quoted(m.shortcut) },
        { "command", quoted(commandName(m.command)) }, { "opens", quoted(m.opens) },
        { "checkable", boolean(m.checkable) }, { "accessibleName", quoted(m.accessibleName) } });
}

// Adds a "separator" member to the object that menuJson made, true when the caption is empty.
std::string menuBarEntryJson(const MenuEntry& m)
{
    std::string entry = menuJson(m);
    // Takes off the closing brace so that another member can follow, and the return puts it back.
    // This relies on menuJson ending in "}" with at least one member before it, since a comma is
    // added.
    entry.pop_back();
    return entry + ",\"separator\":" + boolean(!*m.caption) + "}";
}

// A title without items gets no "items" member at all, so a reader can tell a plain command on the
// bar from a menu. Otherwise the object is reopened in the same way as in menuBarEntryJson.
std::string menuTitleJson(const MenuTitle& t)
{
    std::string title = menuBarEntryJson(*t.entry);
    if (t.items.empty())
        return title;
    title.pop_back();
    return title + ",\"items\":" + list(t.items, menuBarEntryJson) + "}";
}

std::string windowJson(const Window& w)
{
    // Both vectors are kept in variables because the spans below look into them while the text is
    // built. The menu goes out twice: flat under "menu", and grouped by title under "menuBar".
    const std::vector<MenuTitle> bar = menuBar(w);
    const std::vector<std::string> order = keyboardOrder(w);
    return json::object({ { "name", quoted(w.name) }, { "caption", quoted(w.caption) }, { "rect", rect(w.rect) },
        { "background", colour(w.background) }, { "frameless", boolean(w.frameless) },
        { "maximised", boolean(w.maximised) }, { "accessibleName", quoted(w.accessibleName) },
        { "fileName", quoted(w.fileName) }, { "font", fontJson(w.font) }, { "controls", list(w.controls, controlJson) },
        { "lines", list(w.lines, lineJson) }, { "menu", list(w.menu, menuJson) },
        { "menuBar", list(std::span<const MenuTitle>(bar), menuTitleJson) },
        { "keyboardOrder", list(std::span<const std::string>(order), [](const std::string& n) { return quoted(n); }) },
        { "firstFocus", quoted(firstFocus(w)) } });
}

// A text a translation gives: one with letters of a language; names and numbers in ASCII
// ("Label1", a version) are the same in every language.
bool translatable(const char* text)
{
    // In UTF-8, each byte of a character outside ASCII has its top bit set, so one such byte is
    // enough. "スタート" and the full-width "ＯＫ" count as translatable; "Label1" and an empty string
    // do not.
    return std::any_of(text, text + std::char_traits<char>::length(text), [](char c) { return (c & 0x80) != 0; });
}

// ASCII texts come back unchanged, without a search. The result is a bare pointer that the table
// keeps, so a translation must stay in memory as long as the table does.
const char* translated(const std::string& context, const char* japanese)
{
    return translatable(japanese) ? texts::translated(context, japanese) : japanese;
}

// Used by eachText to give box widths in pixels: 1095 twips become 73.
constexpr int twipsPerPixel = 15;

// The table in a language other than Japanese: a copy whose texts are the translations (where a
// translation has none, the Japanese, and the tests name it), and whose documents are the
// language's own files beside the Japanese ones ("Sousa.en.txt").
struct Translated {
    // These windows point into the three members below, so the whole struct must stay together.
    // Moving it keeps the elements where they are, but a copy would still point into the one it
    // was copied from.
    std::vector<Window> windows;
    std::deque<std::vector<Control>> controls;
    std::deque<std::vector<MenuEntry>> menus;
    // A deque, because adding at its end leaves the earlier elements in place. In a growing vector
    // the strings would move, and a short string keeps its characters inside itself, so pointers
    // from c_str() would be left dangling.
    std::deque<std::string> fileNames;
};

// Copies the Japanese table window by window, replaces the texts in the copies and turns each
// window's spans towards them. The context strings, such as "Form1/Command1|text", must be built
// exactly as in eachText, or the translations given for them are not found.
Translated translatedTable()
{
    Translated t;
    const std::string_view tag = language::chosen();
    for (const Window& original : allWindows) {
        // A shallow copy: its controls and menu still point at the constant Japanese arrays until
        // they are replaced below. Its lines stay shared, as they hold no text.
        Window w = original;
        const std::string window(w.name);
        w.caption = translated(window + "|caption", w.caption);
        w.accessibleName = translated(window + "|accessibleName", w.accessibleName);
        std::vector<Control>& controls = t.controls.emplace_back(w.controls.begin(), w.controls.end());
        for (Control& c : controls) {
            const std::string control = window + "/" + c.name;
            c.text = translated(control + "|text", c.text);
            c.accessibleName = translated(control + "|accessibleName", c.accessibleName);
            c.accessibleDescription = translated(control + "|accessibleDescription", c.accessibleDescription);
        }
        // From here the window uses the translated controls. The vector must not grow afterwards,
        // since the span keeps its address and size.
        w.controls = controls;
        std::vector<MenuEntry>& menu = t.menus.emplace_back(w.menu.begin(), w.menu.end());
        for (MenuEntry& m : menu) {
            const std::string entry = window + "/" + m.name;
            m.caption = translated(entry + "|caption", m.caption);
            m.accessibleName = translated(entry + "|accessibleName", m.accessibleName);
        }
        // The same step for the menu; without it the window would still show the Japanese entries.
        w.menu = menu;
        // Windows without a document are passed over, and so is the lengthened language, which
        // keeps the Japanese file names.
        if (*w.fileName && tag != language::lengthened) {
            const std::string_view name(w.fileName);
            // The tag goes in before the last dot: "Sousa.txt" with the tag "en" gives "Sousa" +
            // "." + "en" + ".txt". A file name needs a dot, because substr would throw for a
            // position that was not found.
            const std::size_t dot = name.rfind('.');
            w.fileName = t.fileNames
                             .emplace_back(std::string(name.substr(0, dot)) + "." + std::string(tag)
                                 + std::string(name.substr(dot)))
                             .c_str();
        }
        // Stored last, once the texts, spans and file name are in place, because this makes a copy
        // of w.
        t.windows.push_back(w);
    }
    return t;
}

// A name the table lacks: the program asked for a window or control it does not have.
[[noreturn]] void missing(std::string_view what, std::string_view name)
{
    // Each text is printed with its length, since a string_view need not end in a null character.
    std::fprintf(
        stderr, "The design has no %.*s \"%.*s\".\n", int(what.size()), what.data(), int(name.size()), name.data());
    std::abort();
}

} // namespace

// Japanese returns the constant table itself. For another language the translated table is built
// at the first call and kept under its tag, so later calls give the same windows. References into
// either stay valid until the program ends, also after a change of language.
std::span<const Window> windows()
{
    const std::string_view tag = language::chosen();
    if (tag == language::japanese)
        return allWindows;
    // The transparent comparison lets find take the string_view directly; a string is made just
    // when a table is added. A map does not move its entries when others join, so spans handed out
    // earlier keep working.
    static std::map<std::string, Translated, std::less<>> languages;
    auto found = languages.find(tag);
    if (found == languages.end())
        found = languages.emplace(std::string(tag), translatedTable()).first;
    return found->second.windows;
}

// Searches by exact name, capitals included, in the chosen language's table. An unknown name ends
// the program through missing, so callers need not test the result.
const Window& window(std::string_view name)
{
    const std::span<const Window> all = windows();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Window& w) { return w.name == name; });
    if (found == all.end())
        missing("window", name);
    return *found;
}

// Offers each translatable text with its context, its width in pixels and a note for the
// translator. It walks the Japanese table whatever language is chosen, since the source texts are
// what is wanted here. Empty and ASCII texts are left out by the same test that translated uses.
void eachText(const std::function<void(const TextSource&)>& take)
{
    for (const Window& w : allWindows) {
        const std::string window(w.name);
        // The width comes in twips and is passed on in whole pixels: Form1's 9510 becomes 634.
        // Texts with no box of their own, such as those for screen readers and menu entries, give
        // 0.
        const auto offer = [&](const std::string& context, const char* japanese, int boxWidth, const char* note) {
            if (translatable(japanese))
                take({ context, japanese, boxWidth / twipsPerPixel, note });
        };
        offer(window + "|caption", w.caption, w.rect.width, "the window's caption");
        offer(window + "|accessibleName", w.accessibleName, 0, "screen readers: the window's name");
        for (const Control& c : w.controls) {
            const std::string control = window + "/" + c.name;
            // The note tells a translator when the width limits a line and not the whole text,
            // because the control wraps.
            offer(control + "|text", c.text, c.rect.width, c.wraps ? "wraps within its box" : "");
            offer(control + "|accessibleName", c.accessibleName, 0, "screen readers: the control's name");
            offer(control + "|accessibleDescription", c.accessibleDescription, 0,
                "screen readers: the control's description");
        }
        for (const MenuEntry& m : w.menu) {
            const std::string entry = window + "/" + m.name;
            offer(entry + "|caption", m.caption, 0, "a menu entry; & marks its mnemonic");
            offer(entry + "|accessibleName", m.accessibleName, 0, "screen readers: the menu entry's name");
        }
    }
}

// Gives null when the window has no such control, for callers that can do without it; control()
// ends the program instead. The pointer leads into the table, so the caller does not own it.
const Control* findControl(const Window& window, std::string_view name)
{
    const auto found = std::find_if(
        window.controls.begin(), window.controls.end(), [&](const Control& c) { return c.name == name; });
    return found != window.controls.end() ? &*found : nullptr;
}

const Control& control(const Window& window, std::string_view name)
{
    const Control* found = findControl(window, name);
    // The window's name is put before the control's, because names such as "Command1" occur in
    // many windows and would not say which one was meant.
    if (!found)
        missing("control", std::string(window.name) + " " + std::string(name));
    return *found;
}

// Takes the window by name as well; either name being unknown ends the program.
const Control& control(std::string_view windowName, std::string_view name)
{
    return control(window(windowName), name);
}

// Lists the controls the keyboard reaches, sorted by tab. For Form1 the tabs 3, 4, 7, 8 and 10
// give HScroll1, HScroll2, Command1, Command2, Command3.
std::vector<std::string> keyboardOrder(const Window& window)
{
    std::vector<const Control*> focusable;
    // Labels have tab numbers too, as Label1 of Form1 has 0, but cannot take the focus, so the
    // kind is tested as well as the number. A negative tab keeps a control out.
    for (const Control& c : window.controls)
        if (c.tab >= 0 && c.kind != Kind::Label && c.kind != Kind::Picture && c.kind != Kind::Group)
            focusable.push_back(&c);
    // A stable sort, so controls with equal tabs keep their order in the table and the result is
    // the same on each run.
    std::stable_sort(
        focusable.begin(), focusable.end(), [](const Control* a, const Control* b) { return a->tab < b->tab; });
    std::vector<std::string> names;
    for (const Control* c : focusable)
        names.emplace_back(c->name);
    return names;
}

// Groups the flat menu into titles with their items, without copying entries. For Form1 this gives
// five titles; IDM_File has four items and IDM_Help nine, separators included, and the other three
// have none. The result points into the window's menu and is valid as long as that is.
std::vector<MenuTitle> menuBar(const Window& window)
{
    std::vector<MenuTitle> titles;
    const std::span<const MenuEntry> menu = window.menu;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        if (menu[i].level == 0) {
            titles.push_back({ &menu[i], {} });
            continue;
        }
        // An entry before the first title has no menu to belong to and is dropped.
        if (titles.empty())
            continue;
        // The items of a title stand next to each other in the list, so a span is enough: the
        // first item starts it and each further one lengthens it by one. For IDM_File at index 0
        // it starts at index 1 and grows to size 4. The reference holds because no title is added
        // while it is in use.
        std::span<const MenuEntry>& items = titles.back().items;
        items = items.empty() ? menu.subspan(i, 1) : std::span<const MenuEntry>(items.data(), items.size() + 1);
    }
    return titles;
}

// An empty string means that nothing can take the focus, as in "Bye", whose one control is a
// label. For Form1 the answer is HScroll1, with the lowest tab among its focusable controls.
std::string firstFocus(const Window& window)
{
    const std::vector<std::string> order = keyboardOrder(window);
    return order.empty() ? "" : order.front();
}

// These words become part of the JSON, so a reader of it depends on their spelling. None gives an
// empty string, which means that the entry does nothing by itself.
const char* commandName(Command command)
{
    switch (command) {
    case Command::Open:
        return "open";
    case Command::ClearBoard:
        return "clearBoard";
    case Command::AskToEnd:
        return "askToEnd";
    case Command::ToggleDimensions:
        return "toggleDimensions";
    case Command::SavePicture:
        return "savePicture";
    case Command::None:
        break;
    }
    return "";
}

// Writes the design in the chosen language as one object. Texts that belong to no single window
// stand beside the window list, some directly and the others under "texts".
std::string json()
{
    // Built first as a complete object, so that it can go into the outer one below as a ready
    // value, without quotes.
    const std::string pageTexts = json::object({ { "menuBar", quoted(texts::text(texts::Text::MenuBarName)) },
        { "closeBox", quoted(texts::text(texts::Text::CloseBox)) },
        { "closeBoxName", quoted(texts::text(texts::Text::CloseBoxName)) },
        { "messageOk", quoted(texts::text(texts::Text::MessageOk)) },
        { "endedTitle", quoted(texts::text(texts::Text::EndedTitle)) },
        { "endedHint", quoted(texts::text(texts::Text::EndedHint)) } });
    return json::object({ { "messageTitle", quoted(texts::text(texts::Text::MessageTitle)) },
        { "printFailed", quoted(texts::text(texts::Text::PrintFailed)) },
        { "baseFigureJob", quoted(texts::text(texts::Text::BaseFigureJob)) },
        { "pictureFileName", quoted(texts::text(texts::Text::PictureFileName)) }, { "texts", pageTexts },
        { "windows", list(windows(), windowJson) } });
}

} // namespace design
