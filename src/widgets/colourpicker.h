#pragma once

#include "figure/colour.h"

class QWidget;

// Lets the user pick a colour, starting from a preselected one. Tests put a scripted one in
// its place.
class ColourPicker {
public:
    virtual ~ColourPicker() = default;
    // The colour the user selected, or the preselected one when the user cancelled.
    virtual Colour pick(QWidget* parent, Colour preselected) = 0;
};

// The platform's standard colour picker.
class QtColourPicker : public ColourPicker {
public:
    Colour pick(QWidget* parent, Colour preselected) override;
};
