#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

// Reading a printed PDF back: poppler renders it, QImage measures it.
namespace pdfpage {

constexpr int dpi = 254; // 10 pixels per millimetre
constexpr double pixelsPerMm = dpi / 25.4;

// The first page at 254 dpi; a null image when pdftoppm fails.
QImage render(const QString& pdf);
// Pages as pdfinfo counts them; -1 when it fails.
int pageCount(const QString& pdf);
// The smallest rectangle holding every dark pixel.
QRect darkBounds(const QImage& page);
// Share of the points from `from` to `to` times the radius out from the centre in direction
// `angle` (counter-clockwise, y up on the page) that have a dark pixel within one pixel.
double darkAlong(const QImage& page, QPointF centre, double radius, double angle, double from, double to);

} // namespace pdfpage
