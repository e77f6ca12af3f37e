/*
 * Paints nothing but a focus frame and turns Enter into Space, leaving the rest of the key
 * handling to QAbstractButton. Press and release are both translated, so the base class sees a
 * matching pair.
 */
#include "widgets/picturebutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {
bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Enter works as Space does: the press shows the pressed face, the release clicks.
QKeyEvent asSpace(const QKeyEvent* event)
{
    // The auto-repeat flag is kept because QAbstractButton acts only on the first press of a held
    // key.
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers(), " ", event->isAutoRepeat());
}
} // namespace

PictureButton::PictureButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a system background the pictures beneath stay visible where nothing is painted.
    setAttribute(Qt::WA_NoSystemBackground);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Inside the faces' two-pixel bevel, which stays as it is drawn.
    frame.rect = rect().adjusted(4, 4, -4, -4);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (!isEnter(event)) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    QKeyEvent space = asSpace(event);
    QAbstractButton::keyPressEvent(&space);
    // The base class judged the copy, so its verdict is carried back to the real event.
    event->setAccepted(space.isAccepted());
}

void PictureButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!isEnter(event)) {
        QAbstractButton::keyReleaseEvent(event);
        return;
    }
    QKeyEvent space = asSpace(event);
    QAbstractButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}
