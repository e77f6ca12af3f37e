#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>

// Qt 6.4 gives assistive technology (AT-SPI) screen rectangles in its own logical pixels, which
// under a scale factor are not the screen's: a magnifier would look in the wrong place. The
// program's own accessible objects report the screen's pixels instead, mapped as Qt maps a
// window onto its screen (about the screen's top left, by its device pixel ratio).
namespace screenpixels {

inline QPoint fromLogical(const QScreen* screen, QPointF logical)
{
    if (!screen)
        return logical.toPoint();
    const QPointF origin = screen->geometry().topLeft();
    const QPointF p = (logical - origin) * screen->devicePixelRatio() + origin;
    return QPoint(qRound(p.x()), qRound(p.y()));
}

inline QRect fromLogical(const QScreen* screen, const QRect& logical)
{
    const QPoint topLeft = fromLogical(screen, QPointF(logical.topLeft()));
    const QPoint end = fromLogical(screen, QPointF(logical.x() + logical.width(), logical.y() + logical.height()));
    return QRect(topLeft, end - QPoint(1, 1));
}

inline QPoint toLogical(const QScreen* screen, QPoint device)
{
    if (!screen)
        return device;
    const QPointF origin = screen->geometry().topLeft();
    return ((QPointF(device) - origin) / screen->devicePixelRatio() + origin).toPoint();
}

} // namespace screenpixels
