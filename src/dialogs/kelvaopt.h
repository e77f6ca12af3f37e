#pragma once

#include "figure/colour.h"

#include <QDialog>

#include <initializer_list>

class ColourPicker;
class FigureSettings;
class QLabel;
class QPushButton;
class Surface;

// The colour options: the outline and fill colours of the two halves, each picked with the
// colour picker and shown as a swatch, with a second column showing how the figure looks
// from 100 sectors on. Only "ＯＫ" stores the choices.
class KelvaOPT : public QDialog {
    Q_OBJECT

public:
    // board: the main window's drawing surface, redrawn by "ｷｬﾝｾﾙ".
    KelvaOPT(FigureSettings& settings, Surface& board, ColourPicker& picker, QWidget* parent = nullptr);

    Colour EditUpperLine() const { return editUpperLine; }
    Colour EditUpperFill() const { return editUpperFill; }
    Colour EditLowerLine() const { return editLowerLine; }
    Colour EditLowerFill() const { return editLowerFill; }

private:
    struct HalfDesign;
    // One half of the colour frame: its two buttons and its swatches (outline, fill, and the fill
    // as it outlines the sectors from 100 on).
    struct Half {
        QPushButton* lineButton = nullptr;
        QPushButton* fillButton = nullptr;
        QLabel* line = nullptr;
        QLabel* fill = nullptr;
        QLabel* fillAsLine = nullptr;
    };

    void createControls();
    // Creates one half; its buttons pick the two working colours given.
    Half createHalf(QWidget* frame, const HalfDesign& design, Colour& line, Colour& fill);
    void showSwatches(const Half& half, Colour line, Colour fill);
    void opening();
    // Lets the user pick one working colour, then repaints the swatches that show it.
    void pickColour(Colour& working, std::initializer_list<QLabel*> swatches);
    void confirm();
    void cancel();

    FigureSettings& settings;
    Surface& board;
    ColourPicker& picker;

    Colour editUpperLine = Black;
    Colour editUpperFill = Black;
    Colour editLowerLine = Black;
    Colour editLowerFill = Black;

    Half upper;
    Half lower;
};
