/*
 * Plays the move as a string of frames, each figure drawn and then drawn again in black at the
 * same spot to erase it. RunNormalMove prepares the circle and hands over to NormalMove::run,
 * which takes the upper sectors from 0 upwards and then the lower ones from n - 1 down to h. Each
 * sequence ends with a draw that is not erased. Because erasing in black also hits what lies
 * beside a sector, the sequences redraw neighbours that still stand in the circle, so the order of
 * the calls matters.
 */
#include "animation/moves.h"

#include "animation/lift.h"

#include "figure/sectorgeometry.h"
#include "figure/sectors.h"

namespace {

struct Colours {
    Colour fill;
    Colour line;
};

constexpr Colours eraseColours { Black, Black };
// Slide steps; every other phase takes ten as well.
constexpr int slideSteps = 10;

// Holds the settings by reference, but copies the count, angle, centre and colours at
// construction, so SetColors has to run before that.
class NormalMove {
public:
    NormalMove(const FigureSettings& settings, Surface& surface, Pacer& pacer)
        : s(settings)
        , sectors(surface, settings)
        , pacer(pacer)
        , n(settings.SectorCount())
        , h(upperHalfCount(settings.SectorCount()))
        , theta(settings.SectorAngle())
        , cx(settings.CenterX)
        , cy(settings.CenterY)
        , upper { settings.UpperFill, settings.UpperLine }
        , lower { settings.LowerFill, settings.LowerLine }
    {
    }

    void run()
    {
        if (n % 2 == 0) {
            sectors.DrawFirstSectorPie(Black, s.UpperLine);
            for (int i = 0; i < h; ++i)
                upperSequence(i);
        } else {
            for (int i = 0; i < h - 1; ++i)
                upperSequence(i);
            middleSequence(h - 1);
        }
        for (int i = n - 1; i >= h; --i)
            lowerSequence(i);
    }

private:
    // One frame: draw, pause, erase, pause.
    template <class Figure> void show(Colours colours, Figure figure)
    {
        figure(colours);
        pacer.pause(s.DelayCount);
        figure(eraseColours);
        pacer.pause(s.DelayCount);
    }

    void showPlaced(double x, double y, float a, Colours colours)
    {
        show(colours, [&](Colours c) { sectors.DrawPlacedSector(x, y, a, c.fill, c.line); });
    }

    // Needed only in the upper half: lowerSequence takes sector n - 1 out first, and redrawing it
    // later would put it back.
    void repairLast() { sectors.DrawCircleSector(n - 1, lower.fill, lower.line); }

    // The turn and the slide: the running value is compared before each frame and the step
    // added after it, so an accumulated overshoot leaves out the last position. The running
    // values are double, taken from the single-precision settings.
    template <class Frame> static void stepThrough(double from, double to, double step, Frame frame)
    {
        // step must not be 0, or v would stay at from and the loop would not end.
        for (double v = from; step > 0 ? v <= to : v >= to; v += step)
            frame(v);
    }

    // Turns sector i about its tip at (x, y) from its direction in the circle to the target.
    template <class AfterFrame> void turn(int i, double target, double x, double y, Colours colours, AfterFrame after)
    {
        // The sector's middle, less 0.001. With ten sectors of 2 pi / 10, the middle of sector 2
        // is 2.5 * 2 pi / 10 = pi / 2, the upward target itself; the 0.001 keeps the step from
        // being zero there.
        const double startAngle = (double(i) * theta - 0.001) + theta / 2.0;
        stepThrough(startAngle, target, (target - startAngle) / 10.0, [&](double turnAngle) {
            showPlaced(x, y, float(turnAngle), colours);
            after();
        });
    }

    // Slides a sector along the row to its place.
    void slide(int targetX, double y, float a, Colours colours)
    {
        const double from = cx + rowStart;
        const double slideStep = (targetX - from) / slideSteps;
        stepThrough(from, targetX, slideStep, [&](double slideX) { showPlaced(slideX, y, a, colours); });
    }

    // A quarter of a full turn, pi / 2; downTarget is three quarters, 3 pi / 2.
    double upTarget() const { return 2.0 * double(s.PiValue) / 4.0; }
    double downTarget() const { return 2.0 * double(s.PiValue) / 4.0 * 3.0; }

    void upperSequence(int i)
    {
        sectors.EraseCircleSector(i);
        if (i < h - 1)
            sectors.DrawCircleSector(i + 1, upper.fill, upper.line);
        for (int k = 0; k <= shiftSteps; ++k) {
            const double x = cx + shiftStep * k;
            show(upper, [&](Colours c) {
                sectors.drawSectorAt(i, x, cy, c.fill, c.line);
                if (i == 0)
                    sectors.drawFirstSectorPieAt(x, cy, c.fill, c.line);
            });
            repairLast();
        }
        // The neighbour of sector h - 1 is h, which has the lower colours; it is redrawn only once
        // the shift is over.
        const bool lastOfHalf = i == h - 1;
        if (lastOfHalf)
            sectors.DrawCircleSector(h, lower.fill, lower.line);
        turn(i, upTarget(), cx + rowStart, cy - 1, upper, [&] {
            if (lastOfHalf)
                repairLast();
        });
        placeUp(i);
    }

    void middleSequence(int i)
    {
        sectors.EraseCircleSector(i);
        turn(i, upTarget(), cx, cy - 1, upper, [&] { repairLast(); });
        for (int k = 1; k <= shiftSteps; ++k) {
            showPlaced(cx + shiftStep * k, cy - 1, upDirection(s), upper);
            repairLast();
        }
        sectors.DrawCircleSector(h, lower.fill, lower.line);
        placeUp(i);
    }

    void placeUp(int i)
    {
        const int targetX = UpSectorX(s, i);
        slide(targetX, cy, upDirection(s), upper);
        // The slide erases each of its frames and may leave out the last position, so the sector
        // is drawn once more at exactly targetX.
        sectors.DrawPlacedSector(targetX, cy, upDirection(s), upper.fill, upper.line);
    }

    void lowerSequence(int i)
    {
        // Going downwards, the neighbour still standing is i - 1; at i = h there is none, as the
        // upper half has gone.
        sectors.EraseCircleSector(i);
        if (i > h)
            sectors.DrawCircleSector(i - 1, lower.fill, lower.line);
        for (int k = 1; k <= shiftSteps; ++k) {
            const double x = cx + shiftStep * k;
            show(lower, [&](Colours c) { sectors.drawSectorAt(i, x, cy, c.fill, c.line); });
        }
        const float down = downDirection(s);
        turn(i, downTarget(), cx + rowStart, cy, lower, [] {});
        const int targetX = DownSectorX(s, i);
        slide(targetX, cy + 1, down, lower);
        liftIntoGap(sectors, s, pacer, targetX, lower.fill, lower.line);
    }

    const FigureSettings& s;
    Sectors sectors;
    Pacer& pacer;
    const int n;
    const int h;
    const float theta;
    const int cx;
    const int cy;
    const Colours upper;
    const Colours lower;
};

} // namespace

void RunNormalMove(FigureSettings& settings, Surface& surface, Pacer& pacer)
{
    settings.SetColors();
    surface.clear();
    DrawDividedCircle(surface, settings);
    NormalMove(settings, surface, pacer).run();
}
