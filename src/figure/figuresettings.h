#pragma once

#include "colour.h"

#include <cstdint>

// The one program-wide record that describes the figure being taught. It holds zeros until
// the title screen gives every field its start value (assignStartValues).
class FigureSettings {
public:
    // Every start value, assigned in the order the title screen gives them.
    void assignStartValues();

    std::int16_t SectorCount() const { return sectorCount; }
    float SectorAngle() const { return sectorAngle; }
    // Assigning the count recomputes the angle in the same operation, in single precision.
    void setSectorCount(std::int16_t n);

    // Derives the drawing colours from the chosen colours for the current sector count.
    void SetColors();

    float PiValue = 0;
    std::int16_t CenterX = 0;
    std::int16_t CenterY = 0;
    std::int16_t Radius = 0;

    Colour ChosenUpperLine = 0;
    Colour ChosenLowerLine = 0;
    Colour ChosenUpperFill = 0;
    Colour ChosenLowerFill = 0;

    Colour UpperLine = 0;
    Colour LowerLine = 0;
    Colour UpperFill = 0;
    Colour LowerFill = 0;

    std::int16_t DelayCount = 0;

private:
    std::int16_t sectorCount = 0;
    float sectorAngle = 0;
};
