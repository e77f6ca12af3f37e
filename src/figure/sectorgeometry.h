#pragma once

#include "figuresettings.h"

#include <cstdint>

// The geometry every drawing of a sector shares. Values are single precision and evaluated in
// the forms the formulas give, so the figure comes out the same to the digit on every run.

// The row the moves build, in twips right of CenterX: a sector first shifts right in shiftSteps
// frames of shiftStep, which ends at the row's start; the tip of sector 0, the rightmost of the
// row, lies rowFirstTip further right, and each further sector one chord to the left.
constexpr int shiftStep = 155;
constexpr int shiftSteps = 10;
constexpr int rowStart = shiftSteps * shiftStep;
constexpr int rowFirstTip = 4950;

// h: the number of sectors of the upper half (0 .. h-1); the lower half is h .. N-1.
std::int16_t upperHalfCount(std::int16_t n);

// The sector rule: sector i in the circle. For i = 0 the start is +0.001, an open figure.
float sectorStart(int i, float theta);
float sectorEnd(int i, float theta);
// The closed pie of sector 0: radii at 0.001 and theta - 0.001.
constexpr float firstSectorStart = -0.001f;
float firstSectorEnd(float theta);
// A sector whose middle points in direction a; closed whenever a - theta/2 > 0.
float placedStart(float a, float theta);
float placedEnd(float a, float theta);

float chord(const FigureSettings& s);
float lift(const FigureSettings& s);
float upDirection(const FigureSettings& s);
float downDirection(const FigureSettings& s);

// Tip x of a sector in the rearranged row, rounded once to nearest (ties to even).
int UpSectorX(const FigureSettings& s, int i);
int DownSectorX(const FigureSettings& s, int i);
