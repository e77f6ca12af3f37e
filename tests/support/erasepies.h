#pragma once

// Pies that drawing again in black must remove without a pixel left (board twips, radius 1500,
// inside a board of 600 x 400 pixels): whole-pixel and fractional centres, an open pie, a thin
// sector of 250 and an arc through angle 0.
struct ErasePie {
    const char* name;
    double x;
    double y;
    float start;
    float end;
};

inline constexpr ErasePie erasePies[] = {
    { "whole pixels, closed", 1800.0, 3500.0, -0.001f, -2.093393f },
    { "fractional centre", 2137.3, 3488.6, -1.2f, -2.3f },
    { "turned, open with one radius", 3350.0, 3499.0, 0.001f, -2.094f },
    { "thin sector of 250", 5000.5, 3500.0, -1.5582f, -1.5833f },
    { "wrap through 0", 2500.0, 3400.0, -6.0f, -0.4f },
};
