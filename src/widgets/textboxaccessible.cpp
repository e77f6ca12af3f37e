/*
 * Answers a screen reader's questions about a TextBox by asking the box each time, keeping no copy
 * of its text or cursor. install() registers the factory through which Qt obtains this interface,
 * and interface_cast() then opens the text methods to it. Offsets are indices into the box's
 * string, while rectangles and points are converted between logical coordinates and screen pixels
 * on the way.
 */
#include "widgets/textboxaccessible.h"

#include "board/screenpixels.h"

#include "widgets/textbox.h"

namespace {
QAccessibleInterface* textBoxFactory(const QString& className, QObject* object)
{
    // Qt asks with the object's class name and then those of its base classes; null lets it go on
    // looking.
    if (className == QLatin1String(TextBox::staticMetaObject.className()))
        return new TextBoxAccessible(static_cast<TextBox*>(object));
    return nullptr;
}
} // namespace

TextBoxAccessible::TextBoxAccessible(TextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

TextBox* TextBoxAccessible::box() const
{
    return static_cast<TextBox*>(widget());
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast is needed because the text interface is the second base class, and its address
    // differs from that of the object's start.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

// The box has a cursor but no selection, so the range is empty and the calls that change a
// selection do nothing.
void TextBoxAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int TextBoxAccessible::selectionCount() const
{
    return 0;
}

void TextBoxAccessible::addSelection(int, int) { }

void TextBoxAccessible::removeSelection(int) { }

void TextBoxAccessible::setSelection(int, int, int) { }

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: 2 to 5 gives three characters.
    return box()->text().mid(startOffset, endOffset - startOffset);
}

QString TextBoxAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    // Only lines depend on the box's own wrapping; Qt's default finds the other boundaries.
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    const QString content = box()->text();
    const QList<TextBox::LineRange> lines = box()->lineRanges();
    // Searching back from the last line gives that line for an offset at or past the end of the
    // text.
    int k = int(lines.size()) - 1;
    while (k > 0 && lines.at(k).start > offset)
        --k;
    *startOffset = lines.at(k).start;
    // A line ended by a line feed includes it, as on every other text a screen reader reads.
    *endOffset = lines.at(k).start + lines.at(k).length;
    // In "ab\ncd" the line at 0 of length 2 ends at 3, its line feed included; a wrapped line
    // gains nothing. The size check keeps at() within the text.
    if (*endOffset < content.size() && content.at(*endOffset) == '\n')
        ++*endOffset;
    return content.mid(*startOffset, *endOffset - *startOffset);
}

int TextBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    const QRect local = box()->characterRect(offset);
    // First from the box to global logical coordinates, then to screen pixels; offsetAtPoint()
    // takes the same steps backwards.
    return screenpixels::fromLogical(box()->screen(), QRect(box()->mapToGlobal(local.topLeft()), local.size()));
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    return box()->positionAt(box()->mapFromGlobal(screenpixels::toLogical(box()->screen(), point)));
}

QRect TextBoxAccessible::rect() const
{
    return screenpixels::fromLogical(widget()->screen(), QAccessibleWidget::rect());
}

void TextBoxAccessible::scrollToSubstring(int, int) { }

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

void TextBoxAccessible::install()
{
    // A local static is initialised once, so repeated calls register the factory a single time.
    static const bool installed = (QAccessible::installFactory(textBoxFactory), true);
    Q_UNUSED(installed);
}
