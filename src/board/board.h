#pragma once

#include "board/paintersurface.h"
#include "figure/boarddescription.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QPainter;

// The main window's black board. Figures are painted into a retained image at once and the
// widget shows that image; repaints are coalesced into one per turn of the event loop.
class Board : public QWidget, public Surface {
    Q_OBJECT

public:
    explicit Board(QWidget* parent = nullptr);
    ~Board() override;

    void setFillStyle(FillStyle style) override;
    void setFillColour(Colour colour) override;
    void pie(double x, double y, double radius, Colour outline, float start, float end) override;
    void circle(double x, double y, double radius, Colour outline) override;
    void segment(double x1, double y1, double x2, double y2, Colour colour) override;
    void text(const TextRect& box, double size, Colour colour, std::string_view utf8) override;
    void clear() override;

    // The retained picture at the widget's size, in device pixels.
    QImage picture() const;
    // The colour the board shows at a point given in twips.
    Colour colourAt(double x, double y) const;

    // What the board shows, and the same in words for assistive technology; a change is announced.
    void setContent(const BoardContent& content, const QString& description);
    const BoardContent& content() const { return shown; }
    QString description() const { return words; }
    // A move is running: the board reads as busy until it ends.
    void setBusy(bool busy);
    bool isBusy() const { return busy; }

signals:
    // The pointer moved with these buttons held: over the board, or over a control in a drag
    // that began on the board (the labels let the pointer through). Form1Model writes only
    // where no control lies.
    void pointerMoved(Qt::MouseButtons buttons, QPointF twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PainterSurface& engine();
    void markDirty(const QRectF& area);

    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<PainterSurface> surface;
    FillStyle style = FillStyle::Solid;
    Colour fill = Black;
    QRect dirty;
    bool updateQueued = false;
    BoardContent shown;
    QString words;
    bool busy = false;
};
