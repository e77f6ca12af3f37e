#pragma once

#include "figure/colour.h"
#include "model/colouroptions.h"

#include <QDialog>

#include <string_view>

class ColourPicker;
class FigureSettings;
class Surface;

// The colour options: the outline and fill colours of the two halves, each picked with the
// colour picker and shown as a swatch, with a second column showing how the figure looks
// from 100 sectors on. Only "ＯＫ" stores the choices (ColourOptions holds the rules).
class KelvaOPT : public QDialog {
    Q_OBJECT

public:
    // The design's window it realises.
    static constexpr std::string_view realises = "KelvaOPT";

    // board: the main window's drawing surface, redrawn by "ｷｬﾝｾﾙ".
    KelvaOPT(FigureSettings& settings, Surface& board, ColourPicker& picker, QWidget* parent = nullptr);

    Colour EditUpperLine() const { return options.working(ColourOptions::UpperLine); }
    Colour EditUpperFill() const { return options.working(ColourOptions::UpperFill); }
    Colour EditLowerLine() const { return options.working(ColourOptions::LowerLine); }
    Colour EditLowerFill() const { return options.working(ColourOptions::LowerFill); }

private:
    void createControls();
    void showSwatches();
    // Lets the user pick one working colour, then repaints the swatches.
    void pick(ColourOptions::Which which);
    void confirm();
    void cancel();

    FigureSettings& settings;
    Surface& board;
    ColourPicker& picker;
    ColourOptions options;
};
