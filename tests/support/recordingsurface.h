/*
 * Stands in for a real drawing surface by turning each call on it into an entry of one list, in
 * the order they come. The two setters also keep the current fill colour and style, which add()
 * copies into the entries it makes, so a shape can be checked without searching back for the
 * setter that coloured it.
 */
#pragma once

#include "figure/surface.h"

#include <string>
#include <vector>

// Records every call made on a surface, so a test can compare a drawing call by call.
class RecordingSurface : public Surface {
public:
    enum class Kind { FillStyle, FillColour, Pie, Circle, Segment, Text, Clear };

    struct Call {
        Kind kind = Kind::Clear;
        double x = 0, y = 0, radius = 0;
        Colour outline = 0;
        float start = 0, end = 0;
        Colour fill = 0; // the fill colour current at a Pie or Circle call
        FillStyle style = FillStyle::Solid;
        // A segment's second point; a text's box, size and words (its colour is `outline`).
        double x2 = 0, y2 = 0;
        TextRect box;
        double size = 0;
        std::string text;
    };

    void setFillStyle(FillStyle s) override
    {
        style = s;
        add(Kind::FillStyle);
    }
    void setFillColour(Colour c) override
    {
        fill = c;
        add(Kind::FillColour);
    }
    void pie(double x, double y, double r, Colour outline, float start, float end) override
    {
        Call& c = add(Kind::Pie, x, y, r, outline);
        c.start = start;
        c.end = end;
    }
    void circle(double x, double y, double r, Colour outline) override { add(Kind::Circle, x, y, r, outline); }
    void segment(double x1, double y1, double x2, double y2, Colour colour) override
    {
        Call& c = add(Kind::Segment, x1, y1, 0, colour);
        c.x2 = x2;
        c.y2 = y2;
    }
    void text(const TextRect& box, double size, Colour colour, std::string_view utf8) override
    {
        Call& c = add(Kind::Text, 0, 0, 0, colour);
        c.box = box;
        c.size = size;
        c.text = utf8;
    }
    // The entry is a default Call, with fill 0 and style Solid even while others are current.
    // Earlier entries stay, and the current fill carries on to the next shape.
    void clear() override { calls.emplace_back(); }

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
    // Returns the new entry so that the caller can set the fields particular to its kind. The
    // reference points into calls and may dangle once another entry is added, so it must not be
    // kept.
    Call& add(Kind kind, double x = 0, double y = 0, double r = 0, Colour outline = 0)
    {
        Call c;
        c.kind = kind;
        c.x = x;
        c.y = y;
        c.radius = r;
        c.outline = outline;
        c.fill = fill;
        c.style = style;
        return calls.emplace_back(std::move(c));
    }

    Colour fill = 0;
    FillStyle style = FillStyle::Solid;
};
