#pragma once

#include "animation/pacer.h"
#include "figure/sectors.h"

// How both moves end a lower sector: drawn pointing down at its place x in the row, then lifted
// into the gap in ten frames (drawn, paused, erased, paused) and drawn where it stays.
void liftIntoGap(Sectors& sectors, const FigureSettings& s, Pacer& pacer, int x, Colour fill, Colour line);
