/*
 * Turns a line given in twips into a widget just large enough for it, then draws it in the
 * widget's own pixels.
 */
#include "widgets/straightline.h"

#include "board/paintersurface.h"
#include "figure/units.h"

#include <QPainter>

StraightLine::StraightLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, Colour colour, int width)
    : QWidget(parent)
    , lineColour(colour)
    , penWidth(width)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    using units::toPixels;
    const QLine inParent(toPixels(x1), toPixels(y1), toPixels(x2), toPixels(y2));
    // The widget covers the line and half its width on each side.
    const int margin = width;
    const QRect box = QRect(inParent.p1(), inParent.p2()).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    // Relative to the box's corner, so line() can add pos() back: with width 1, an upper left end
    // at pixel (10, 20) puts the box at (9, 19) and becomes (1, 1).
    ends = inParent.translated(-box.topLeft());
    lower();
}

void StraightLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(toQColor(lineColour), penWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(ends);
}
