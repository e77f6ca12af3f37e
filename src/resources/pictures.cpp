#include "resources/pictures.h"

#include <QPainter>

namespace pictures {

namespace {
const QColor magenta(255, 0, 255);
const QColor grey(128, 128, 128);
const QColor black(0, 0, 0);

// Angles in 1/16 degree, as QPainter wants them.
constexpr int deg(int d)
{
    return d * 16;
}
} // namespace

QImage programIcon()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Shadow of the disc and of the pulled-out sector.
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    p.drawPie(QRect(3, 7, 24, 24), deg(75), deg(315));
    p.drawPie(QRect(7, 3, 24, 24), deg(30), deg(45));
    // The disc with its gap, and the sector drawn out towards the upper right.
    p.setPen(black);
    p.setBrush(magenta);
    p.drawPie(QRect(1, 5, 24, 24), deg(75), deg(315));
    p.drawPie(QRect(5, 1, 24, 24), deg(30), deg(45));
    return icon;
}

} // namespace pictures
