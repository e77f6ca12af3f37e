/*
 * Lays out, paints and edits plain text with one cursor, an index into the string in UTF-16 units.
 * No line breaks are stored: painting, keys, clicks and the cursor rectangle each work from a
 * fresh layoutLines(), so they agree while text, font and width stay the same. lineOf() leads from
 * the cursor to its line, and positionAt() from a horizontal place on a line back to an index.
 */
#include "widgets/textbox.h"

#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int frameWidth = 1;
constexpr int margin = 3;
} // namespace

TextBox::TextBox(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TextBox::setText(const QString& text)
{
    content = text;
    cursor = 0;
    update();
}

qreal TextBox::lineWidth() const
{
    // Frame and margin count on both sides: a box 100 pixels wide leaves 100 - 2 * (1 + 3) = 92
    // for text.
    return width() - 2 * (frameWidth + margin);
}

qreal TextBox::advance(int from, int to) const
{
    return QFontMetricsF(font()).horizontalAdvance(content.mid(from, to - from));
}

// Walks the text once, closing a line at a line feed or before a character that would pass the
// width. "ab\ncd" in a wide box gives {0, 2} and {3, 2}; the line feed at 2 is in neither. Empty
// text still gives one line, {0, 0}, so callers may index the result unchecked.
QList<TextBox::Line> TextBox::layoutLines() const
{
    const QFontMetricsF metrics(font());
    QList<Line> result;
    Line line { 0, 0 };
    qreal x = 0;
    for (int i = 0; i < content.size();) {
        if (content.at(i) == '\n') {
            result << line;
            line = { i + 1, 0 };
            x = 0;
            ++i;
            continue;
        }
        // A surrogate pair is measured and placed as one, so wrapping cannot split it.
        const int size = content.at(i).isHighSurrogate() && i + 1 < content.size() ? 2 : 1;
        const qreal w = metrics.horizontalAdvance(content.mid(i, size));
        // A line takes its first character whatever its width; without the length check, one wider
        // than the box would leave an empty line before it.
        if (line.length > 0 && x + w > lineWidth()) {
            result << line;
            line = { i, 0 };
            x = 0;
        }
        line.length += size;
        x += w;
        i += size;
    }
    result << line;
    return result;
}

QStringList TextBox::lines() const
{
    QStringList result;
    for (const Line& line : layoutLines())
        result << content.mid(line.start, line.length);
    return result;
}

int TextBox::lineOf(const QList<Line>& lines, int position) const
{
    // A position where a wrapped line ends belongs to the start of the next line.
    for (int k = lines.size() - 1; k >= 0; --k)
        if (position >= lines.at(k).start)
            return k;
    return 0;
}

// Picks the boundary nearest to x, changing over at each character's middle: with characters 10
// pixels wide, x = 14 gives offset 1 and x = 15 gives offset 2. Past the last middle it is the
// line's end.
int TextBox::positionAt(const Line& line, qreal x) const
{
    for (int i = 0; i < line.length; ++i) {
        const qreal left = advance(line.start, line.start + i);
        const qreal right = advance(line.start, line.start + i + 1);
        if (x < (left + right) / 2)
            return line.start + i;
    }
    return line.start + line.length;
}

QRectF TextBox::cursorRect() const
{
    const QList<Line> lines = layoutLines();
    const int k = lineOf(lines, cursor);
    const QFontMetricsF metrics(font());
    const qreal x = frameWidth + margin + advance(lines.at(k).start, cursor);
    return QRectF(x, frameWidth + margin + k * metrics.lineSpacing(), 1, metrics.height());
}

void TextBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    // The one-pixel outline falls just outside the right and bottom of the rectangle it is given,
    // hence the -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setClipRect(rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth));
    p.setPen(palette().color(QPalette::Text));
    const QFontMetricsF metrics(font());
    qreal baseline = frameWidth + margin + metrics.ascent();
    for (const QString& line : lines()) {
        p.drawText(QPointF(frameWidth + margin, baseline), line);
        baseline += metrics.lineSpacing();
    }
    if (hasFocus())
        p.fillRect(cursorRect(), palette().color(QPalette::Text));
}

void TextBox::insert(const QString& text)
{
    content.insert(cursor, text);
    cursor += text.size();
    update();
}

void TextBox::moveTo(int position)
{
    // Clamping lets the arrow keys pass cursor - 1 or cursor + 1 without checking for the ends of
    // the text.
    cursor = std::clamp(position, 0, int(content.size()));
    update();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QList<Line> lines = layoutLines();
    const int k = lineOf(lines, cursor);
    // Up and Down aim for this horizontal place on the neighbouring line.
    const qreal x = advance(lines.at(k).start, cursor);
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(cursor - 1);
        break;
    case Qt::Key_Right:
        moveTo(cursor + 1);
        break;
    case Qt::Key_Up:
        if (k > 0)
            moveTo(positionAt(lines.at(k - 1), x));
        break;
    case Qt::Key_Down:
        if (k + 1 < lines.size())
            moveTo(positionAt(lines.at(k + 1), x));
        break;
    case Qt::Key_Home:
        moveTo(lines.at(k).start);
        break;
    case Qt::Key_End:
        moveTo(lines.at(k).start + lines.at(k).length);
        break;
    case Qt::Key_Backspace:
        if (cursor > 0) {
            // The text shrinks first, so moveTo() clamps against the new length.
            content.remove(cursor - 1, 1);
            moveTo(cursor - 1);
        }
        break;
    case Qt::Key_Delete:
        content.remove(cursor, 1);
        update();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        insert("\n");
        break;
    default:
        if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
            insert(event->text());
            break;
        }
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QList<Line> lines = layoutLines();
    const qreal spacing = QFontMetricsF(font()).lineSpacing();
    // Clicks above the first line or below the last count as clicks on that line.
    const int k = std::clamp(int((event->position().y() - frameWidth - margin) / spacing), 0, int(lines.size()) - 1);
    moveTo(positionAt(lines.at(k), event->position().x() - frameWidth - margin));
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty())
        insert(event->commitString());
    event->accept();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImSurroundingText:
        return content;
    // Both are the same position, as the box keeps no selection.
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return cursor;
    default:
        return QWidget::inputMethodQuery(query);
    }
}
