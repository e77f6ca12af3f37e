#pragma once

#include "animation/pacer.h"

#include <cstddef>
#include <functional>
#include <vector>

// Records every pause and how many surface calls had been made when it came, so a test can
// tell which drawings were left standing for a pause.
class RecordingPacer : public Pacer {
public:
    struct Pause {
        int units;
        std::size_t afterCalls;
    };

    explicit RecordingPacer(std::function<std::size_t()> callCount = [] { return std::size_t(0); })
        : callCount(std::move(callCount))
    {
    }

    void pause(int units) override { pauses.push_back({ units, callCount() }); }

    long long totalUnits() const
    {
        long long sum = 0;
        for (const Pause& p : pauses)
            sum += p.units;
        return sum;
    }

    std::vector<Pause> pauses;

private:
    std::function<std::size_t()> callCount;
};
