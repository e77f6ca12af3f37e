#pragma once

#include "animation/pacer.h"
#include "figure/figuresettings.h"
#include "figure/surface.h"

// The two ways of rearranging the divided circle into the row. Each starts from a fresh circle
// (SetColors, clear, DrawDividedCircle) and returns when the last sector is in place; the pace
// comes only from the pacer's pauses of DelayCount units.

// Every sector is erased from the circle, shifted, turned, slid to its place in the row and,
// in the lower half, lifted into the gap; each frame is drawn, paused, erased and paused.
void RunNormalMove(FigureSettings& settings, Surface& surface, Pacer& pacer);

// The upper half jumps straight to the row; only the lower half is lifted in steps.
void RunSimpleMove(FigureSettings& settings, Surface& surface, Pacer& pacer);
