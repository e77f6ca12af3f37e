#include "widgets/uistyle.h"

#include "board/paintersurface.h"
#include "figure/units.h"
#include "texts/language.h"
#include "texts/texts.h"
#include "widgets/textbox.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace ui {

namespace {

// The faces each language is set in, the one made for it first, and the Debian package that has
// it. A face of another language never comes into the list: Chinese drawn in a Japanese face would
// have Japanese glyph forms. English is set in DejaVu Sans, Debian's own sans-serif (fontconfig's
// default, on every system through fontconfig's dependency), which the windows' Latin texts were
// measured in.
struct LanguageFaces {
    std::string_view tag;
    QStringList families;
    const char* package;
};

const LanguageFaces& faces()
{
    static const std::array<LanguageFaces, 4> table { {
        { language::japanese,
            { "IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "VL Gothic", "TakaoGothic", "Droid Sans Fallback" },
            "fonts-ipafont-gothic" },
        { "en", { "DejaVu Sans", "Liberation Sans", "Noto Sans" }, "fonts-dejavu-core" },
        { "zh-Hans", { "Noto Sans CJK SC", "WenQuanYi Zen Hei", "WenQuanYi Micro Hei" }, "fonts-noto-cjk" },
        { "ko", { "Noto Sans CJK KR", "NanumGothic", "UnDotum" }, "fonts-noto-cjk" },
    } };
    // The test language lengthens the Japanese texts.
    const std::string_view chosen = language::chosen();
    for (const LanguageFaces& f : table)
        if (f.tag == chosen)
            return f;
    return table.front();
}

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
// The line metrics, in ems, of the face the boxes were designed for (IPA Gothic).
constexpr qreal designAscent = 0.88;
constexpr qreal designLineSpacing = 1.076; // its ascent and descent

// The device pixels of a label that its text inks, in the label's coordinates: the text drawn as
// the label draws it, but with room on every side that the text may run into (its laid-out
// extent, and a line's height more for glyphs that reach past it).
QRect inkOf(const QLabel* label)
{
    const qreal ratio = label->devicePixelRatioF();
    const QRect box = label->contentsRect();
    const int flags = int(label->alignment()) | Qt::TextDontClip;
    const QFontMetrics metrics(label->font());
    const int spare = metrics.height();
    const QRect room = (metrics.boundingRect(box, flags, label->text()) | box).adjusted(-spare, -spare, spare, spare);
    QImage canvas(room.size() * ratio, QImage::Format_Alpha8);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(0);
    {
        QPainter painter(&canvas);
        painter.setFont(label->font());
        painter.translate(-room.topLeft());
        painter.drawText(box, flags, label->text());
    }
    int top = canvas.height(), bottom = -1, left = canvas.width(), right = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const uchar* row = canvas.constScanLine(y);
        for (int x = 0; x < canvas.width(); ++x)
            if (row[x]) {
                top = std::min(top, y);
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    if (bottom < 0)
        return QRect();
    // Back to the label's pixels, outwards to whole ones.
    return QRect(QPoint(std::floor(left / ratio), std::floor(top / ratio)),
        QPoint(std::ceil((right + 1) / ratio) - 1, std::ceil((bottom + 1) / ratio) - 1))
        .translated(room.topLeft());
}

// How far the ink reaches past the box on the two sides of one axis, before and after; a text
// centred on the axis grows alike on both sides, so that it stays centred.
std::pair<int, int> overhang(int inkStart, int inkEnd, int boxStart, int boxEnd, bool centred)
{
    const int before = std::max(0, boxStart - inkStart);
    const int after = std::max(0, inkEnd - boxEnd);
    if (centred)
        return { std::max(before, after), std::max(before, after) };
    return { before, after };
}

// A wrapping label's text broken into lines as the label breaks it, the first baseline the given
// distance below the top and each further one the given spacing below the one before; the height
// the lines take. The face's own metrics lay it out as the label itself does.
qreal layOutLines(QTextLayout& layout, const QLabel* label, qreal ascent, qreal lineSpacing)
{
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal width = label->contentsRect().width();
    qreal y = 0, bottom = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y + ascent - line.ascent()));
        bottom = y + ascent + line.descent();
        y += lineSpacing;
    }
    layout.endLayout();
    return bottom;
}

// The font a control's text is set in so that it fits its room: smaller by the one rule
// (texts::fittedSize; never in Japanese), `measure` giving the length the text needs in a font
// (its width, or the height of its wrapped lines) and `room` what its box has.
QFont fittedFont(QFont font, qreal room, const std::function<qreal(const QFont&)>& measure)
{
    const bool inPixels = font.pixelSize() > 0;
    const qreal size = inPixels ? font.pixelSize() : font.pointSizeF();
    qreal current = size;
    // The length does not follow the size exactly (hinting, lines that wrap otherwise): measured
    // again until it fits or the size can go no lower.
    for (qreal measured = measure(font); measured > room;) {
        qreal next = texts::fittedSize(size, measured * size / current, room);
        if (inPixels)
            next = std::floor(next);
        if (next >= current)
            break;
        current = next;
        if (inPixels)
            font.setPixelSize(int(current));
        else
            font.setPointSizeF(current);
        measured = measure(font);
    }
    return font;
}

void setFitted(QWidget* control, const QFont& font)
{
    if (font != control->font())
        control->setFont(font);
}

// A label's text in its box: a line by its width, a wrapping text by the height of its lines.
void fitLabel(QLabel* label)
{
    const QRect box = label->contentsRect();
    if (label->wordWrap()) {
        // Laid out as the label lays it out, and as the whole text's drawing does.
        setFitted(label, fittedFont(label->font(), box.height(), [&](const QFont& font) {
            QTextLayout layout(label->text(), font, label);
            const QFontMetricsF metrics(font);
            const int flags = int(label->alignment()) | Qt::TextWordWrap;
            return std::max(layOutLines(layout, label, metrics.ascent(), metrics.lineSpacing()),
                metrics.boundingRect(box, flags, label->text()).height());
        }));
        return;
    }
    const int flags = int(label->alignment()) | Qt::TextDontClip;
    setFitted(label, fittedFont(label->font(), box.width(), [&](const QFont& font) {
        return QFontMetricsF(font).boundingRect(box, flags, label->text()).width();
    }));
}

// A button's caption in the room its style gives it.
void fitButton(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    setFitted(button, fittedFont(button->font(), area.width(), [&](const QFont& font) {
        return QFontMetricsF(font).boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, button->text()).width();
    }));
}

// A text box's lines within its height (inside its frame and margins, as wide as those beside
// its lines).
void fitTextBox(TextBox* box)
{
    const QFont original = box->font();
    const qreal room = box->height() - (box->width() - box->lineWidth());
    const QFont font = fittedFont(original, room, [&](const QFont& f) {
        box->setFont(f);
        return box->lines().size() * QFontMetricsF(f).lineSpacing();
    });
    box->setFont(original);
    setFitted(box, font);
}

// A control's text set smaller where it is wider (or, wrapping, taller) than its box, once its
// text and font are final (when it is polished, before it is first shown).
class FittedText : public QObject {
public:
    static constexpr const char* name = "FittedText";

    explicit FittedText(QWidget* control)
        : QObject(control)
    {
        setObjectName(name);
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        if (auto* label = qobject_cast<QLabel*>(watched); label && !label->text().isEmpty())
            fitLabel(label);
        else if (auto* button = qobject_cast<QPushButton*>(watched))
            fitButton(button);
        else if (auto* box = qobject_cast<TextBox*>(watched))
            fitTextBox(box);
        watched->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

// A label's box is designed for its text in one face at one size, and hinting hides where the
// glyphs reach a little past it. Another Japanese face sets the same text taller, lower or wider,
// and enlarged the glyphs follow their true outlines. Once its text and font are final (when it is
// polished, before it is first shown):
// - a line of text grows its label to hold all of the text's ink, the text staying where the
//   design sets it, and is drawn unclipped (the label itself would cut it at its margins);
// - a wrapping text that does not fit its box in this face is set on the design face's lines,
//   which it was written for.
// A swatch (text in its own background colour) shows no text and keeps its box.
class WholeText : public QObject {
public:
    explicit WholeText(QLabel* label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::Polish) {
            const QPalette& colours = label->palette();
            const bool swatch
                = label->autoFillBackground() && colours.color(QPalette::WindowText) == colours.color(QPalette::Window);
            if (swatch || label->text().isEmpty())
                drawn = Drawn::ByTheLabel;
            else if (label->wordWrap())
                drawn = fitsItsBox(label) ? Drawn::ByTheLabel : setOnTheDesignLines(label);
            else
                drawn = holdInk(label) ? Drawn::Unclipped : Drawn::ByTheLabel;
            if (drawn == Drawn::ByTheLabel) {
                label->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }
        if (event->type() != QEvent::Paint || drawn == Drawn::ByTheLabel)
            return false;
        QPainter painter(label);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(label->foregroundRole()));
        const QRect box = label->contentsRect();
        if (drawn == Drawn::Unclipped) {
            painter.drawText(box, int(label->alignment()) | Qt::TextDontClip, label->text());
        } else {
            designLines->draw(&painter, box.topLeft());
        }
        return true;
    }

private:
    enum class Drawn { ByTheLabel, Unclipped, OnTheDesignLines };
    Drawn drawn = Drawn::ByTheLabel;
    // A wrapping text's lines, laid out once (its text, font and width are final).
    std::unique_ptr<QTextLayout> designLines;

    Drawn setOnTheDesignLines(const QLabel* label)
    {
        designLines = std::make_unique<QTextLayout>(label->text(), label->font(), label);
        const qreal em = QFontInfo(label->font()).pixelSize();
        layOutLines(*designLines, label, designAscent * em, designLineSpacing * em);
        return Drawn::OnTheDesignLines;
    }

    static bool fitsItsBox(const QLabel* label)
    {
        QTextLayout layout(label->text(), label->font(), label);
        const QFontMetricsF metrics(label->font());
        return layOutLines(layout, label, metrics.ascent(), metrics.lineSpacing()) <= label->contentsRect().height();
    }

    // Grows the label around its text's ink; false when the ink is inside it already.
    static bool holdInk(QLabel* label)
    {
        const QRect ink = inkOf(label);
        if (ink.isNull())
            return false;
        const QRect box = label->rect();
        const Qt::Alignment a = label->alignment();
        const auto [left, right] = overhang(ink.left(), ink.right(), box.left(), box.right(), a & Qt::AlignHCenter);
        const auto [top, bottom] = overhang(ink.top(), ink.bottom(), box.top(), box.bottom(), a & Qt::AlignVCenter);
        if (!(left || right || top || bottom))
            return false;
        // The margins grow as the box does, so the text is laid out where it was.
        const QMargins m = label->contentsMargins();
        label->setContentsMargins(m.left() + left, m.top() + top, m.right() + right, m.bottom() + bottom);
        label->setGeometry(label->geometry().adjusted(-left, -top, right, bottom));
        return true;
    }
};
} // namespace

void place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(twips(left, top, width, height));
    auto* label = qobject_cast<QLabel*>(control);
    if (label && !label->findChild<WholeText*>(QString(), Qt::FindDirectChildrenOnly))
        new WholeText(label);
    // (After WholeText: the filter installed last sees the polish first, so a label's text is
    // fitted before its ink is measured.)
    // (By name: a class without its own meta-object is found as any object.)
    if (texts::shrinks() && !control->findChild<QObject*>(FittedText::name, Qt::FindDirectChildrenOnly))
        new FittedText(control);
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

QFont designFont(const design::Font& f, const QFont& base)
{
    QFont font = base;
    if (*f.face) {
        font = systemFont(f.points, f.bold);
        // A named face goes first; where it is missing the program's Japanese faces stand in. The
        // design names Japanese faces: a translation keeps to its language's own.
        if (std::string_view(f.face) != "System" && faces().tag == language::japanese)
            font.setFamilies(QStringList { QString::fromUtf8(f.face) } + font.families());
    }
    if (f.pixels)
        font.setPixelSize(f.pixels);
    return font;
}

bool setsFont(const design::Font& f)
{
    return *f.face || f.pixels;
}

void applyDesign(QWidget* control, const design::Control& c)
{
    control->setObjectName(c.name);
    if (setsFont(c.font))
        control->setFont(designFont(c.font, control->font()));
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
    if (setsFont(w.font))
        window->setFont(designFont(w.font, window->font()));
}

QLabel* label(QWidget* parent, const design::Control& c)
{
    auto* label = new QLabel(QString::fromUtf8(c.text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(c.wraps);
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

void linkBuddies(QWidget* parent, const design::Window& w)
{
    for (const design::Control& c : w.controls) {
        if (!*c.buddy)
            continue;
        auto* label = parent->findChild<QLabel*>(c.name);
        auto* buddy = parent->findChild<QWidget*>(c.buddy);
        if (label && buddy)
            label->setBuddy(buddy);
    }
}

void focusFirst(QWidget* window, const design::Window& w)
{
    if (auto* first = window->findChild<QWidget*>(QString::fromStdString(design::firstFocus(w))))
        first->setFocus();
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

void applyDefaultFont()
{
    QFont font = QApplication::font();
    font.setFamilies(faces().families);
    QApplication::setFont(font);
}

const char* fontPackage()
{
    return faces().package;
}

} // namespace ui
