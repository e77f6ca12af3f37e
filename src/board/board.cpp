/*
 * Keeps the board's picture in an image and shows it in the widget. A drawing call gets its
 * surface from engine(), which sets up the image on first use, paints at once and reports the
 * touched area to markDirty(); paintEvent() then only copies from the image. The surface refers to
 * the painter and the painter to the image, so they are taken down in that order. What the board
 * shows in words and whether it is busy are kept beside the picture and announced to assistive
 * technology.
 */
#include "board/board.h"

#include "board/boardaccessible.h"
#include "figure/units.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

Board::Board(QWidget* parent)
    : QWidget(parent)
    , words(QString::fromStdString(describeBoard(shown)))
{
    // Qt no longer clears the background, so paintEvent() has to cover its whole area, also before
    // anything is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    BoardAccessible::install();
}

Board::~Board()
{
    surface.reset();
    if (painter)
        painter->end();
}

// Returns the surface, or builds image, painter and surface anew when there is none, carrying the
// old picture over. A caller that wants a larger image resets the surface first.
PainterSurface& Board::engine()
{
    if (surface)
        return *surface;
    // The image covers the whole screen, so maximising or restoring keeps what is drawn.
    QSize size = this->size();
    if (screen())
        size = size.expandedTo(screen()->size());
    const qreal dpr = devicePixelRatioF();
    // The image is sized in device pixels: 800 x 600 at ratio 2 is 1600 x 1200. With the ratio set
    // on it, painting still counts in the widget's own pixels.
    QImage grown(size * dpr, QImage::Format_RGB32);
    grown.setDevicePixelRatio(dpr);
    grown.fill(Qt::black);
    if (!image.isNull()) {
        // The old painter must let go of the image before it is read and replaced.
        if (painter)
            painter->end();
        QPainter copy(&grown);
        copy.drawImage(0, 0, image);
    }
    image = grown;
    painter = std::make_unique<QPainter>(&image);
    surface = std::make_unique<PainterSurface>(*painter, units::pixelsPerTwip, QRectF(QPointF(0, 0), size), Black);
    // A new surface starts with its default fill, so the values kept in the board are set again.
    surface->setFillStyle(style);
    surface->setFillColour(fill);
    return *surface;
}

void Board::setFillStyle(FillStyle s)
{
    style = s;
    if (surface)
        surface->setFillStyle(s);
}

void Board::setFillColour(Colour c)
{
    fill = c;
    if (surface)
        surface->setFillColour(c);
}

void Board::pie(double x, double y, double radius, Colour outline, float start, float end)
{
    PainterSurface& s = engine();
    s.pie(x, y, radius, outline, start, end);
    markDirty(s.bounds(x, y, radius, start, end));
}

void Board::circle(double x, double y, double radius, Colour outline)
{
    PainterSurface& s = engine();
    s.circle(x, y, radius, outline);
    markDirty(s.bounds(x, y, radius));
}

void Board::segment(double x1, double y1, double x2, double y2, Colour colour)
{
    PainterSurface& s = engine();
    s.segment(x1, y1, x2, y2, colour);
    markDirty(s.bounds(x1, y1, x2, y2));
}

void Board::text(const TextRect& box, double size, Colour colour, std::string_view utf8)
{
    PainterSurface& s = engine();
    s.text(box, size, colour, utf8);
    markDirty(s.bounds(box));
}

void Board::clear()
{
    engine().clear();
    markDirty(rect());
}

void Board::markDirty(const QRectF& area)
{
    // Rounded outwards to whole pixels, so that no touched edge is missed, and cut to the widget,
    // as the image may be larger.
    dirty |= area.toAlignedRect() & rect();
    if (updateQueued)
        return;
    updateQueued = true;
    // One repaint for all figures drawn until the event loop turns. It paints at once rather
    // than posting an update, so a move's pacer shows each frame in a single pass of events.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Both are reset before painting, so a figure drawn from then on queues a repaint of
            // its own.
            updateQueued = false;
            const QRect area = dirty;
            dirty = QRect();
            repaint(area);
        },
        Qt::QueuedConnection);
}

QImage Board::picture() const
{
    if (image.isNull()) {
        QImage blank(size() * devicePixelRatioF(), QImage::Format_RGB32);
        blank.fill(Qt::black);
        return blank;
    }
    return image.copy(QRect(QPoint(0, 0), size() * image.devicePixelRatio()));
}

Colour Board::colourAt(double x, double y) const
{
    if (image.isNull())
        return Black;
    const qreal dpr = image.devicePixelRatio();
    const QPoint p(units::toPixels(x, dpr), units::toPixels(y, dpr));
    // The test is against the image, not the widget; a point outside it reads as black.
    if (!image.rect().contains(p))
        return Black;
    return fromQColor(image.pixelColor(p));
}

void Board::setContent(const BoardContent& content, const QString& description)
{
    if (content == shown && description == words)
        return;
    // Stored before the event goes out, so a reader that asks at once gets the new words.
    shown = content;
    words = description;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void Board::setBusy(bool b)
{
    if (b == busy)
        return;
    busy = b;
    QAccessible::State changed;
    // This marks which state changed, not its new value, so it is true when the move ends as well.
    changed.busy = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Board::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (image.isNull()) {
        p.fillRect(event->rect(), Qt::black);
        return;
    }
    // The source is in device pixels: at ratio 2 the area (10, 20, 100, 50) is read from (20, 40,
    // 200, 100).
    p.drawImage(event->rect(), image,
        QRectF(QPointF(event->rect().topLeft()) * image.devicePixelRatio(),
            QSizeF(event->rect().size()) * image.devicePixelRatio()));
}

void Board::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!image.isNull() && !QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()).contains(rect())) {
        // Grown beyond the image: the next drawing allocates a larger one and keeps the old picture.
        surface.reset();
        engine();
    }
}

void Board::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(event->buttons(), event->position() * units::twipsPerPixel);
}
