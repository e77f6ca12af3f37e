#pragma once

#include "figure/colour.h"
#include "model/design.h"

#include <QFont>
#include <QRect>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;

// Window and control geometry is designed in twips and converted with the units of figure/units.h.
namespace ui {

// A secondary window's frame: a caption with the window menu and a close button, no minimise and
// no maximise button (without CustomizeWindowHint the window manager would add both).
constexpr Qt::WindowFlags dialogFrame
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A twips rectangle in pixels.
QRect twips(int left, int top, int width, int height);

// Places a control (client coordinates of its parent) at a twips rectangle.
void place(QWidget* control, int left, int top, int width, int height);
// Gives a top-level window its outer (frame) rectangle in screen twips; the frame's size is
// known only once the window manager has framed it, so the client size is corrected then.
void placeWindow(QWidget* window, int left, int top, int width, int height);

// Background (and optionally text) colour of a control.
void setBackground(QWidget* widget, Colour background);
void setTextColour(QWidget* widget, Colour text);

// The design's rectangles (model/design.h).
void place(QWidget* control, const design::Rect& r);
void placeWindow(QWidget* window, const design::Rect& r);
// A control as the design has it: its name, colours, accessible name and description, placed.
void applyDesign(QWidget* control, const design::Control& c);
// A window's name, caption and background.
void applyDesign(QWidget* window, const design::Window& w);
// A label or a push button with the design's text, made and placed.
QLabel* label(QWidget* parent, const design::Control& c);
QPushButton* button(QWidget* parent, const design::Control& c);
// The focus goes through the window's controls (found by name) in the design's keyboard order.
void setTabOrder(QWidget* window, const design::Window& w);
// The focus on the control the window opens with.
void focusFirst(QWidget* window, const design::Window& w);
// Each label the design links to a control names it for assistive technology (a buddy).
void linkBuddies(QWidget* parent, const design::Window& w);
// The design's font, over the widget's own where it sets only a size in pixels.
QFont designFont(const design::Font& f, const QFont& base);

// The UI face of the chosen language at the given size; "System" of the design maps to it.
QFont systemFont(double pointSize, bool bold);
// The application's default font: the faces made for the chosen language (for Japanese a gothic
// face, so kana and kanji look alike; for Chinese one with Chinese glyph forms).
void applyDefaultFont();
// The Debian package with the chosen language's face.
const char* fontPackage();

} // namespace ui
