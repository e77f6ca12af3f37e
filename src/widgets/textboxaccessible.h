#pragma once

#include <QAccessibleWidget>

class TextBox;

// What a screen reader reads of a TextBox: an editable multi-line text whose lines are the
// lines the box shows (it wraps by itself, so Qt's own line finding would not match them).
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxAccessible(TextBox* box);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    // Rectangles and points in the screen's own pixels, also under a scale factor.
    QRect rect() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Lets Qt build this interface whenever it asks for a text box's.
    static void install();

private:
    TextBox* box() const;
};
