#pragma once

// Paces a move: one pause of n units between its frames (n = 0 is no pause).
class Pacer {
public:
    virtual ~Pacer() = default;
    virtual void pause(int units) = 0;
};
