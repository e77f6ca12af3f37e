/*
 * Turns drawing into data: each surface call appends one entry to a public list, in call order,
 * and nothing is painted. The current fill colour and style are kept between calls and copied into
 * later pie and circle entries, so a shape can be checked without searching back for the setting
 * that applied to it.
 */
#pragma once

#include "figure/surface.h"

#include <vector>

// Records every call made on a surface, so a test can compare a drawing call by call.
class RecordingSurface : public Surface {
public:
    enum class Kind { FillStyle, FillColour, Pie, Circle, Clear };

    struct Call {
        Kind kind;
        double x = 0, y = 0, radius = 0;
        Colour outline = 0;
        float start = 0, end = 0;
        Colour fill = 0; // the fill colour current at a Pie or Circle call
        FillStyle style = FillStyle::Solid;
    };

    void setFillStyle(FillStyle s) override
    {
        style = s;
        // The values follow the field order of Call, here and in the calls below; a field moved
        // there shifts them all.
        calls.push_back({ Kind::FillStyle, 0, 0, 0, 0, 0, 0, fill, s });
    }
    void setFillColour(Colour c) override
    {
        fill = c;
        calls.push_back({ Kind::FillColour, 0, 0, 0, 0, 0, 0, c, style });
    }
    void pie(double x, double y, double r, Colour outline, float start, float end) override
    {
        calls.push_back({ Kind::Pie, x, y, r, outline, start, end, fill, style });
    }
    void circle(double x, double y, double r, Colour outline) override
    {
        calls.push_back({ Kind::Circle, x, y, r, outline, 0, 0, fill, style });
    }
    // The other fields keep their defaults, and the current fill and style stay in force for later
    // shapes.
    void clear() override { calls.push_back({ Kind::Clear }); }

    std::vector<Call> pies() const
    {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.kind == Kind::Pie)
                out.push_back(c);
        return out;
    }

    std::vector<Call> calls;

private:
    Colour fill = 0;
    FillStyle style = FillStyle::Solid;
};
