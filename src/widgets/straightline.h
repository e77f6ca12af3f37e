#pragma once

#include "figure/colour.h"

#include <QLine>
#include <QWidget>

// A straight line between two points of its parent, in twips, as a window design draws it:
// on the parent's background, beneath the controls, taking no input.
class StraightLine : public QWidget {
public:
    StraightLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, Colour colour, int width = 1);

    // The line's ends in the parent's pixels.
    QLine line() const { return ends.translated(pos()); }
    Colour colour() const { return lineColour; }
    int lineWidth() const { return penWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine ends; // in this widget's pixels
    Colour lineColour;
    int penWidth;
};
