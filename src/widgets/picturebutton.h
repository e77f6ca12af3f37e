#pragma once

#include <QAbstractButton>

// The keyboard's way to a button drawn as two pictures (raised and pressed face): it lies over
// them, takes the focus by Tab and shows it with a frame, is pressed with Space or Enter and
// reads as a push button to assistive technology. The mouse goes past it to the window, which
// follows presses on the pictures itself.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
