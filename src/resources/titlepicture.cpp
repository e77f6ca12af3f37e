#include "resources/titlepicture.h"

#include <QPainter>

#include <cmath>

namespace pictures {

namespace {
const QColor green(0, 255, 0);
const QColor magenta(255, 0, 255);
const QColor blue(0, 0, 255);
const QColor navy(0, 0, 128);

constexpr int thickness = 12;
// The disc's top face, flattened to an ellipse because it is seen at a slant.
const QRect face(6, 44, 76, 38);
// The pulled-out sector, 0..60 degrees, and how far it is drawn out to the upper right.
constexpr int sectorStart = 0;
constexpr int sectorSpan = 60;
const QPoint pulledOut(14, -16);

constexpr int deg(int d)
{
    return d * 16;
}

// The outline: one pixel, drawn as whole device pixels on an enlarged picture.
QPen outline(double ratio)
{
    QPen pen(navy);
    if (ratio != 1) {
        pen.setCosmetic(true);
        pen.setWidthF(std::max(1.0, std::round(ratio)));
    }
    return pen;
}

// A slab of the disc between two angles: the blue side below, the magenta face on top.
void drawSlab(QPainter& p, QRect top, int start, int span, double ratio)
{
    const QRect bottom = top.translated(0, thickness);
    p.setPen(outline(ratio));
    p.setBrush(blue);
    p.drawPie(bottom, deg(start), deg(span));
    // The side wall between the face and its lower copy, where the front of the slab shows.
    p.setPen(Qt::NoPen);
    for (int dy = 1; dy < thickness; ++dy)
        p.drawPie(top.translated(0, dy), deg(start), deg(span));
    p.setPen(outline(ratio));
    p.setBrush(magenta);
    p.drawPie(top, deg(start), deg(span));
}
} // namespace

QImage titlePicture(double ratio)
{
    QImage canvas(QSize(100, 100) * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(green);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, false);
        drawSlab(p, face, sectorStart + sectorSpan, 360 - sectorSpan, ratio);
        drawSlab(p, face.translated(pulledOut), sectorStart, sectorSpan, ratio);
    }
    // Only these colours are drawn (antialiasing is off), so the conversion is exact.
    const QList<QRgb> palette = { green.rgb(), magenta.rgb(), blue.rgb(), navy.rgb() };
    QImage picture = canvas.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace pictures
