#pragma once

#include "figure/colour.h"
#include "recordingpacer.h"
#include "recordingsurface.h"

#include <vector>

// A recorded move read back as the viewer sees it: single drawings that stay, frames (figures
// drawn, paused, drawn again in black, paused) and pauses with nothing to show.
struct MoveStep {
    enum class Kind { Drawing, Frame, Pause };
    Kind kind;
    std::vector<RecordingSurface::Call> figures; // one for a drawing, the frame's figures
    int units = 0; // a pause's units
};

inline bool sameFigure(const RecordingSurface::Call& a, const RecordingSurface::Call& b)
{
    return a.x == b.x && a.y == b.y && a.radius == b.radius && a.start == b.start && a.end == b.end;
}

inline bool isErase(const RecordingSurface::Call& c)
{
    return c.outline == Black && c.fill == Black;
}

// Splits the recording into steps. Two pauses with the black copies of the last figures
// between them make a frame; any other pause is a pause of its own.
inline std::vector<MoveStep> readSteps(const RecordingSurface& surface, const RecordingPacer& pacer)
{
    struct Item {
        bool pause;
        RecordingSurface::Call pie;
        int units;
    };
    std::vector<Item> items;
    std::size_t call = 0;
    auto piesUpTo = [&](std::size_t end) {
        for (; call < end; ++call)
            if (surface.calls[call].kind == RecordingSurface::Kind::Pie)
                items.push_back({ false, surface.calls[call], 0 });
    };
    for (const auto& p : pacer.pauses) {
        piesUpTo(p.afterCalls);
        items.push_back({ true, {}, p.units });
    }
    piesUpTo(surface.calls.size());

    std::vector<MoveStep> steps;
    std::vector<RecordingSurface::Call> pending;
    auto flush = [&](std::size_t count) {
        for (std::size_t k = 0; k < count; ++k)
            steps.push_back({ MoveStep::Kind::Drawing, { pending[k] } });
        pending.erase(pending.begin(), pending.begin() + long(count));
    };
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (!items[k].pause) {
            pending.push_back(items[k].pie);
            continue;
        }
        std::size_t next = k + 1;
        while (next < items.size() && !items[next].pause)
            ++next;
        const std::size_t erased = next - k - 1;
        bool frame = erased > 0 && erased <= pending.size() && next < items.size();
        for (std::size_t e = 0; frame && e < erased; ++e) {
            const auto& drawn = pending[pending.size() - erased + e];
            const auto& black = items[k + 1 + e].pie;
            frame = isErase(black) && sameFigure(drawn, black);
        }
        if (frame) {
            flush(pending.size() - erased);
            steps.push_back({ MoveStep::Kind::Frame, pending });
            pending.clear();
            k = next;
        } else {
            flush(pending.size());
            steps.push_back({ MoveStep::Kind::Pause, {}, items[k].units });
        }
    }
    flush(pending.size());
    return steps;
}

// The figures still standing at the end: each erase removes every earlier drawing of its figure.
inline std::vector<RecordingSurface::Call> standingFigures(const RecordingSurface& surface)
{
    std::vector<RecordingSurface::Call> standing;
    for (const auto& c : surface.pies()) {
        std::erase_if(standing, [&](const auto& s) { return sameFigure(s, c); });
        if (!isErase(c))
            standing.push_back(c);
    }
    return standing;
}
