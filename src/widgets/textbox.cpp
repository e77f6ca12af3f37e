/*
 * Keeps the text as one string and the cursor as an index into it, and breaks the string into
 * lines afresh whenever they are needed, so no stored layout can go stale. Painting, hit testing,
 * vertical moves and the reported rectangles all use that one line breaking and therefore agree.
 * Edits change the string first and then tell assistive technology; keys, mouse and insertion move
 * the cursor through one function that clamps it and repaints.
 */
#include "widgets/textbox.h"

#include "widgets/textboxaccessible.h"

#include <QAccessible>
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
    TextBoxAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt delivers no input method events here, and composed text could not
    // be entered.
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TextBox::setText(const QString& text)
{
    // The old text is kept because the event reports both. The cursor returns to the start, so it
    // cannot point past a shorter new text.
    const QString before = content;
    content = text;
    cursor = 0;
    update();
    QAccessibleTextUpdateEvent changed(this, 0, before, content);
    QAccessible::updateAccessibility(&changed);
}

// Does nothing for a position outside the text, so Delete at the end changes nothing. Repainting
// and moving the cursor are left to the caller.
void TextBox::removeAt(int position)
{
    if (position < 0 || position >= content.size())
        return;
    // Built before the removal, while the character can still be read, but sent after it, when the
    // text already matches.
    QAccessibleTextRemoveEvent removed(this, position, content.mid(position, 1));
    content.remove(position, 1);
    QAccessible::updateAccessibility(&removed);
}

// Frame and margin come off both sides: 2 * (1 + 3) = 8, so a box 100 pixels wide leaves 92 for a
// line.
qreal TextBox::lineWidth() const
{
    return width() - 2 * (frameWidth + margin);
}

qreal TextBox::advance(int from, int to) const
{
    return QFontMetricsF(font()).horizontalAdvance(content.mid(from, to - from));
}

// Walks the text once, adding up character widths in x. The lines come out in order, and a line
// feed belongs to none of them.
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
        // A surrogate pair is measured and placed as one character, so a line never breaks inside
        // it.
        const int size = content.at(i).isHighSurrogate() && i + 1 < content.size() ? 2 : 1;
        const qreal w = metrics.horizontalAdvance(content.mid(i, size));
        // A line takes its first character even when that alone is too wide; otherwise the loop
        // could emit empty lines without end.
        if (line.length > 0 && x + w > lineWidth()) {
            // As the classic control does, a space hangs at the end of its line, and a word that
            // does not fit starts the next line whole where a space comes before it in its line;
            // a text without spaces (Japanese, Chinese) breaks at the character.
            if (content.at(i) == ' ') {
                line.length += 1;
                result << line;
                line = { i + 1, 0 };
                x = 0;
                ++i;
                continue;
            }
            // Looks back for the last space after the line's first character. With room for four
            // characters, "ab cd" overflows at i = 4; the space at 2 gives next = 3, so "ab " is
            // finished and the new line starts with "c" already in it. Without a space next stays
            // i.
            int next = i;
            for (int k = i - 1; k > line.start; --k)
                if (content.at(k) == ' ') {
                    next = k + 1;
                    break;
                }
            line.length = next - line.start;
            result << line;
            line = { next, i - next };
            x = advance(next, i);
        }
        line.length += size;
        x += w;
        i += size;
    }
    // Added even when empty, so an empty text has one line and a final line feed is followed by an
    // empty one. Callers index the list relying on this.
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

// Picks the gap nearest x by comparing it with each character's middle: with characters 10 pixels
// wide, x = 14 is past 5 but before 15, giving the line's start + 1. Past the last middle it is
// the line's end.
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
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the
    // -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Keeps lines below the box's height, and spaces hanging past its width, off the frame.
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

// The cursor moves only after the text has grown, since moveTo clamps to the current length.
void TextBox::insert(const QString& text)
{
    content.insert(cursor, text);
    QAccessibleTextInsertEvent inserted(this, cursor, text);
    QAccessible::updateAccessibility(&inserted);
    moveTo(cursor + int(text.size()));
}

void TextBox::moveTo(int position)
{
    // The end of the text is a valid position, one past the last character. Clamping lets the
    // arrow keys pass cursor - 1 or cursor + 1 unchecked.
    cursor = std::clamp(position, 0, int(content.size()));
    update();
    QAccessibleTextCursorEvent moved(this, cursor);
    QAccessible::updateAccessibility(&moved);
}

QRect TextBox::characterRect(int position) const
{
    const QList<Line> lines = layoutLines();
    const int k = lineOf(lines, position);
    const QFontMetricsF metrics(font());
    const qreal x = frameWidth + margin + advance(lines.at(k).start, position);
    // At the end of the text the width is zero, as there is no character to measure. Rounding goes
    // outwards to whole pixels.
    return QRectF(x, frameWidth + margin + k * metrics.lineSpacing(), advance(position, position + 1), metrics.height())
        .toAlignedRect();
}

int TextBox::positionAt(const QPointF& point) const
{
    const QList<Line> lines = layoutLines();
    const qreal spacing = QFontMetricsF(font()).lineSpacing();
    // With a spacing of 15, y = 40 gives (40 - 4) / 15 = 2.4, the third line. Points above or
    // below the text take the first or last line.
    const int k = std::clamp(int((point.y() - frameWidth - margin) / spacing), 0, int(lines.size()) - 1);
    return positionAt(lines.at(k), point.x() - frameWidth - margin);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QList<Line> lines = layoutLines();
    const int k = lineOf(lines, cursor);
    // Up and Down aim for this offset in the neighbouring line. It is taken anew at each key, so
    // passing through a short line loses the original column.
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
            removeAt(cursor - 1);
            moveTo(cursor - 1);
        }
        break;
    case Qt::Key_Delete:
        removeAt(cursor);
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
        // Left unaccepted, keys such as Escape go on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    moveTo(positionAt(event->position()));
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text enters the content; a composition still in progress leaves it unchanged.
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
    case Qt::ImCursorPosition:
    // Anchor and cursor are the same because the box has no selection.
    case Qt::ImAnchorPosition:
        return cursor;
    default:
        return QWidget::inputMethodQuery(query);
    }
}
