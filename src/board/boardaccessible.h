#pragma once

#include <QAccessibleWidget>

class Board;

// What a screen reader reads for the black board: a picture named "黒板" whose description
// says what is on it, busy while a move runs.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(Board* board);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // In the screen's own pixels, also under a scale factor.
    QRect rect() const override;

    // Lets Qt build this interface whenever it asks for the board's.
    static void install();

private:
    const Board* board() const;
};
