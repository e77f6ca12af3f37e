#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

// A colour read off a screenshot matches the expected one within the rounding a screen's
// visual may add.
inline bool nearColour(const QColor& actual, const QColor& expected)
{
    return std::abs(actual.red() - expected.red()) <= 8 && std::abs(actual.green() - expected.green()) <= 8
        && std::abs(actual.blue() - expected.blue()) <= 8;
}

// Where the divided circle of the start colours (red and light-blue sectors) stands on the
// screen: the bounding box of those pixels in the left part (width pixels) of the main window.
inline QRect startCircleOnScreen(const QImage& shot, const QRect& window, int width = 400)
{
    const QColor red(255, 0, 0), lightBlue(128, 128, 255);
    QRect figure;
    for (int py = window.top(); py < window.bottom() && py < shot.height(); ++py)
        for (int px = window.left(); px < window.left() + width && px < shot.width(); ++px) {
            const QRgb p = shot.pixel(px, py);
            if (nearColour(p, red) || nearColour(p, lightBlue))
                figure |= QRect(px, py, 1, 1);
        }
    return figure;
}

// How many pixels of the area are exactly that colour.
inline int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}
