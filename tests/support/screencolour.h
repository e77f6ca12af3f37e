#pragma once

#include <QColor>

#include <cstdlib>

// A colour read off a screenshot matches the expected one within the rounding a screen's
// visual may add.
inline bool nearColour(const QColor& actual, const QColor& expected)
{
    return std::abs(actual.red() - expected.red()) <= 8 && std::abs(actual.green() - expected.green()) <= 8
        && std::abs(actual.blue() - expected.blue()) <= 8;
}
