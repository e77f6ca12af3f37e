/*
 * Draws figures given in twips on a painter it borrows, which must stay active as long as the
 * surface is used. Lines, pies and circles go through the scaling transform set in the
 * constructor; text and clear() leave it for a moment and work in painter units. The fill style
 * and colour are remembered and apply to the closed shapes drawn after them. The bounds()
 * functions draw nothing: they give the area a figure touches, in painter units, for the caller to
 * repaint.
 */
#include "board/paintersurface.h"

#include "figure/pieshape.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;
}

QColor toQColor(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

Colour fromQColor(const QColor& c)
{
    return colourFromRgb(c.red(), c.green(), c.blue());
}

PainterSurface::PainterSurface(QPainter& painter, double unitsPerTwip, const QRectF& area, Colour background)
    : painter(painter)
    , scale(unitsPerTwip)
    , area(area)
    , background(toQColor(background))
    // One pixel: a hairline at ratio 1 (screen and page), above it the ratio rounded to whole device
    // pixels (a fractional width would be drawn two or three pixels wide by turns).
    , lineWidth(
          std::round(painter.device()->devicePixelRatio()) > 1 ? std::round(painter.device()->devicePixelRatio()) : 0)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Replaces the transform the painter had. Code that resets it must restore it, or later
    // figures would be drawn in the wrong scale.
    painter.setTransform(QTransform::fromScale(scale, scale));
}

void PainterSurface::setFillStyle(FillStyle s)
{
    style = s;
}

void PainterSurface::setFillColour(Colour c)
{
    fill = c;
}

void PainterSurface::pie(double x, double y, double radius, Colour outline, float start, float end)
{
    const PieShape shape = interpretPie(start, end);
    const QRectF box(x - radius, y - radius, 2 * radius, 2 * radius);
    // Angles come in radians and the path takes degrees, both counter-clockwise from 3 o'clock: pi
    // / 2 becomes 90, the top. Since y grows downwards, onCircle subtracts the sine.
    const double from = shape.arcFrom * degreesPerRadian;
    const double span = shape.arcSpan * degreesPerRadian;
    // A radius drawn a hair off its end of the arc (radiusDirection) has its own end on the circle.
    auto onCircle = [&](double a) { return QPointF(x + radius * std::cos(a), y - radius * std::sin(a)); };
    QPainterPath path;
    // arcTo() joins the current point to the arc's start with a line. Starting at the centre
    // therefore draws the first radius; without one, arcMoveTo() starts on the arc and no line
    // appears.
    if (shape.startRadius) {
        path.moveTo(x, y);
        if (shape.startDirection != shape.arcFrom)
            path.lineTo(onCircle(shape.startDirection));
    } else {
        path.arcMoveTo(box, from);
    }
    path.arcTo(box, from, span);
    if (shape.endRadius) {
        if (shape.endDirection != shape.arcFrom + shape.arcSpan)
            path.lineTo(onCircle(shape.endDirection));
        path.lineTo(x, y);
    }
    drawShape(path, outline, shape.closed());
}

void PainterSurface::circle(double x, double y, double radius, Colour outline)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), radius, radius);
    drawShape(path, outline, true);
}

void PainterSurface::segment(double x1, double y1, double x2, double y2, Colour colour)
{
    setPen(colour);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::text(const TextRect& box, double size, Colour colour, std::string_view utf8)
{
    const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    // Two units are kept free on each side: a box 100 wide leaves 96 for the text.
    const QRectF rect = bounds(box).adjusted(2, 2, -2, -2);
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    // setPixelSize() needs a size above zero, so very small text is held at 1.
    font.setPixelSize(std::max(1, int(size * scale)));
    const double measured = QFontMetricsF(font, painter.device()).horizontalAdvance(s);
    // The text is measured at the wanted size first, and the size to draw with follows from that
    // width and the room there is.
    const double fitted = fittedTextSize(size * scale, measured, rect.width());
    font.setPixelSize(std::max(1, int(fitted)));
    painter.save();
    // The rectangle and the font size are scaled already; under the transform they would be scaled
    // twice.
    painter.resetTransform();
    painter.setClipRect(rect);
    painter.setFont(font);
    painter.setPen(toQColor(colour));
    painter.drawText(rect, Qt::AlignCenter, s);
    painter.restore();
}

void PainterSurface::setPen(Colour colour)
{
    QPen pen(toQColor(colour), lineWidth);
    // Cosmetic keeps the width in device pixels whatever the transform. Ratio 1.25 rounds to 1 and
    // gives width 0, the hairline; 1.5 gives 2.
    pen.setCosmetic(true);
    painter.setPen(pen);
}

void PainterSurface::drawShape(const QPainterPath& path, Colour outline, bool closed)
{
    setPen(outline);
    // QPainter closes an open path by itself when it fills, so an open arc must have no brush.
    if (closed && style == FillStyle::Solid)
        painter.setBrush(toQColor(fill));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void PainterSurface::clear()
{
    painter.save();
    // `area` is in painter units, so the scale must not apply to it.
    painter.resetTransform();
    painter.fillRect(area, background);
    painter.restore();
}

// The margin of 2 units leaves room for the outline and rounding. At 1/15, centre 1500 and radius
// 300 give 80 to 120, widened to 78 to 122.
QRectF PainterSurface::bounds(double x, double y, double radius) const
{
    return QRectF((x - radius) * scale, (y - radius) * scale, 2 * radius * scale, 2 * radius * scale)
        .adjusted(-2, -2, 2, 2);
}

QRectF PainterSurface::bounds(double x, double y, double radius, float start, float end) const
{
    const PieShape shape = interpretPie(start, end);
    // Starting from the centre keeps it inside the area, so radii are covered whenever the pie has
    // them.
    double left = x, right = x, top = y, bottom = y;
    auto include = [&](double a) {
        const double px = x + radius * std::cos(a), py = y - radius * std::sin(a);
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
    };
    const double from = shape.arcFrom, to = shape.arcFrom + shape.arcSpan;
    include(from);
    include(to);
    // The arc's extremes where it passes 3, 12, 9 or 6 o'clock.
    for (int k = 0; k <= 8; ++k) {
        // Two full turns are tried because an arc may run past 2 pi: one from 7/4 pi to 9/4 pi
        // crosses 3 o'clock at k = 4.
        const double axis = k * std::numbers::pi / 2;
        if (axis > from && axis < to)
            include(axis);
    }
    return QRectF(left * scale, top * scale, (right - left) * scale, (bottom - top) * scale).adjusted(-2, -2, 2, 2);
}

QRectF PainterSurface::bounds(double x1, double y1, double x2, double y2) const
{
    // Normalised before it is widened: a line drawn leftwards or upwards has a negative size,
    // which the margin would shrink instead.
    return QRectF(QPointF(x1 * scale, y1 * scale), QPointF(x2 * scale, y2 * scale)).normalized().adjusted(-2, -2, 2, 2);
}

QRectF PainterSurface::bounds(const TextRect& box) const
{
    // No margin is needed, as text() clips to a rectangle inside this box.
    return QRectF(box.left * scale, box.top * scale, box.width * scale, box.height * scale);
}
