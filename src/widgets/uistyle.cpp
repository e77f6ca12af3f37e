#include "widgets/uistyle.h"

#include "board/paintersurface.h"
#include "figure/units.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Japanese gothic faces in order of preference; fontconfig fills in the rest.
const QStringList japaneseFamilies = {
    "IPAGothic",
    "IPAPGothic",
    "Noto Sans CJK JP",
    "VL Gothic",
    "TakaoGothic",
    "Droid Sans Fallback",
};

// Once the window is framed, shrink the client so that the frame has the designed outer size.
class OuterSizeFixer : public QObject {
public:
    OuterSizeFixer(QWidget* window, QSize outer)
        : QObject(window)
        , outer(outer)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            const QSize frame = window->frameGeometry().size() - window->geometry().size();
            if (!frame.isEmpty() && !window->isMaximized()) {
                // A fixed-size window keeps its fixed size, now the framed one.
                if (window->minimumSize() == window->maximumSize())
                    window->setFixedSize(outer - frame);
                else
                    window->resize(outer - frame);
                deleteLater();
                window->removeEventFilter(this);
            }
        }
        return false;
    }

private:
    QSize outer;
};

} // namespace

QRect twips(int left, int top, int width, int height)
{
    using units::toPixels;
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

namespace {
// Grows a span to at least the given length, about the side the text is aligned to.
void grow(int& start, int& length, int needed, bool fromStart, bool centred)
{
    const int more = needed - length;
    if (more <= 0)
        return;
    if (centred)
        start -= more / 2;
    else if (!fromStart)
        start -= more;
    length = needed;
}

// A line of text that just fills its box at the design's size reaches past it by part of a pixel,
// hidden there by the glyphs' hinting; enlarged, the glyphs are drawn from their true outlines and
// the text's end or top would be cut off. Enlarged, a label's box therefore holds at least the
// text's advance and line height, grown on the side away from its alignment, once its text and
// font are final (when it is polished, before it is first shown).
class WholeText : public QObject {
public:
    explicit WholeText(QLabel* label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        auto* label = static_cast<QLabel*>(watched);
        if (!label->wordWrap() && !label->text().isEmpty()) {
            const QFontMetricsF metrics(label->font());
            const QSizeF text = metrics.size(0, label->text());
            const QMargins m = label->contentsMargins();
            const Qt::Alignment a = label->alignment();
            QRect box = label->geometry();
            int x = box.x(), y = box.y(), w = box.width(), h = box.height();
            grow(x, w, int(std::ceil(text.width())) + m.left() + m.right(), a & Qt::AlignLeft, a & Qt::AlignHCenter);
            grow(y, h, int(std::ceil(text.height())) + m.top() + m.bottom(), a & Qt::AlignTop, a & Qt::AlignVCenter);
            // Some glyphs reach above the line's top; text set at the top of its box keeps its
            // place and gets that much room above it.
            const int above = int(std::ceil(-metrics.tightBoundingRect(label->text()).top() - metrics.ascent()));
            if ((a & Qt::AlignTop) && above > 0) {
                y -= above;
                h += above;
                label->setContentsMargins(m.left(), m.top() + above, m.right(), m.bottom());
            }
            label->setGeometry(x, y, w, h);
        }
        label->removeEventFilter(this);
        deleteLater();
        return false;
    }
};
} // namespace

void place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(twips(left, top, width, height));
    // At the design's size the design's box stays, pixel for pixel.
    auto* label = qobject_cast<QLabel*>(control);
    if (label && control->devicePixelRatioF() != 1
        && !label->findChild<WholeText*>(QString(), Qt::FindDirectChildrenOnly))
        new WholeText(label);
}

void placeWindow(QWidget* window, int left, int top, int width, int height)
{
    const QRect outer = twips(left, top, width, height);
    window->move(outer.topLeft());
    window->resize(outer.size());
    new OuterSizeFixer(window, outer.size());
}

void place(QWidget* control, const design::Rect& r)
{
    place(control, r.left, r.top, r.width, r.height);
}

void placeWindow(QWidget* window, const design::Rect& r)
{
    placeWindow(window, r.left, r.top, r.width, r.height);
}

void applyDesign(QWidget* control, const design::Control& c)
{
    control->setObjectName(c.name);
    if (c.background) {
        if (c.kind == design::Kind::Button) {
            QPalette p = control->palette();
            p.setColor(QPalette::Button, toQColor(*c.background));
            control->setPalette(p);
        } else {
            setBackground(control, *c.background);
        }
    }
    if (c.textColour)
        setTextColour(control, *c.textColour);
    if (*c.accessibleName)
        control->setAccessibleName(QString::fromUtf8(c.accessibleName));
    if (*c.accessibleDescription)
        control->setAccessibleDescription(QString::fromUtf8(c.accessibleDescription));
    place(control, c.rect);
}

void applyDesign(QWidget* window, const design::Window& w)
{
    window->setObjectName(w.name);
    window->setWindowTitle(QString::fromUtf8(w.caption));
    if (w.background)
        setBackground(window, *w.background);
    if (*w.accessibleName)
        window->setAccessibleName(QString::fromUtf8(w.accessibleName));
}

QLabel* label(QWidget* parent, const design::Control& c)
{
    auto* label = new QLabel(QString::fromUtf8(c.text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyDesign(label, c);
    return label;
}

QPushButton* button(QWidget* parent, const design::Control& c)
{
    auto* button = new QPushButton(QString::fromUtf8(c.text), parent);
    applyDesign(button, c);
    return button;
}

void setTabOrder(QWidget* window, const design::Window& w)
{
    QWidget* previous = nullptr;
    for (const std::string& name : design::keyboardOrder(w)) {
        auto* next = window->findChild<QWidget*>(QString::fromStdString(name));
        if (previous && next)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void setBackground(QWidget* widget, Colour background)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, toQColor(background));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, Colour text)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, toQColor(text));
    widget->setPalette(p);
}

QFont systemFont(double pointSize, bool bold)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void applyJapaneseDefaultFont()
{
    QFont font = QApplication::font();
    font.setFamilies(japaneseFamilies);
    QApplication::setFont(font);
}

} // namespace ui
