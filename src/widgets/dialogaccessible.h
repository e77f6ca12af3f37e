#pragma once

#include <QAccessibleWidget>

class QDialog;

// A dialog as assistive technology sees it, saying whether it is modal (Qt's own interface for
// a dialog never does, although the window system is told).
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QDialog* dialog);

    QAccessible::State state() const override;
    // In the screen's own pixels, also under a scale factor.
    QRect rect() const override;

    // Lets Qt build this interface for every dialog, the program's and Qt's own.
    static void install();
};
