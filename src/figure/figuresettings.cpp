#include "figuresettings.h"

void FigureSettings::assignStartValues()
{
    CenterX = 1800;
    CenterY = 3500;
    Radius = 1500;
    PiValue = 3.14159f;
    setSectorCount(3);
    UpperLine = Black;
    LowerLine = Black;
    UpperFill = Red;
    LowerFill = LightBlue;
    ChosenUpperLine = Black;
    ChosenLowerLine = Black;
    ChosenUpperFill = Red;
    ChosenLowerFill = LightBlue;
    DelayCount = 10000;
}

void FigureSettings::setSectorCount(std::int16_t n)
{
    sectorCount = n;
    sectorAngle = 2.0f * PiValue / float(n);
}

void FigureSettings::SetColors()
{
    if (sectorCount >= 3 && sectorCount < 100) {
        UpperLine = ChosenUpperLine;
        LowerLine = ChosenLowerLine;
        UpperFill = ChosenUpperFill;
        LowerFill = ChosenLowerFill;
    }
    // From 100 sectors on they are hard to see: the fill colours become the outlines and
    // the insides are always black.
    if (sectorCount >= 100 && sectorCount <= 250) {
        UpperLine = ChosenUpperFill;
        LowerLine = ChosenLowerFill;
        UpperFill = Black;
        LowerFill = Black;
    }
}
