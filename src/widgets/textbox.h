#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// A multi-line text box without scroll bars that wraps like the classic edit control: a line
// holds as many characters as fit its width, and the next character starts the next line (the
// next word, where the line has a space before it).
// Qt's own text layout lets spaces hang past the end of a line, so a line could never begin
// with the full-width space the program's texts use to indent their continuation lines.
class TextBox : public QWidget {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    QString text() const { return content; }
    void setText(const QString& text);
    int cursorPosition() const { return cursor; }
    void setCursorPosition(int position) { moveTo(position); }

    // The text as it is broken into lines at the box's width (line feeds not included).
    QStringList lines() const;
    struct LineRange {
        int start;
        int length; // without its line feed
    };
    QList<LineRange> lineRanges() const { return layoutLines(); }
    // A character's box and the position nearest a point, in the box's own pixels.
    QRect characterRect(int position) const;
    int positionAt(const QPointF& point) const;
    // Width available to a line, in pixels.
    qreal lineWidth() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    using Line = LineRange;
    QList<Line> layoutLines() const;
    int lineOf(const QList<Line>& lines, int position) const;
    qreal advance(int from, int to) const;
    int positionAt(const Line& line, qreal x) const;
    QRectF cursorRect() const;
    void insert(const QString& text);
    void removeAt(int position);
    void moveTo(int position);

    QString content;
    int cursor = 0;
};
