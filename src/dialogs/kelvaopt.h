#pragma once

#include "figure/colour.h"

#include <QDialog>

#include <initializer_list>

class ColourPicker;
class FigureSettings;
class QLabel;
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
    void createControls();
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

    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
};
