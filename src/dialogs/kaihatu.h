#pragma once

#include <QDialog>

#include <QImage>
#include <string_view>

#include <functional>

class PictureButton;
class QLabel;
class QPushButton;

// "プログラムについて": the program's name, version, systems, language, machine, author and
// contact on a crumpled-paper background; its picture button opens the notes on the program.
class Kaihatu : public QDialog {
    Q_OBJECT

public:
    // The design's window it realises.
    static constexpr std::string_view realises = "Kaihatu";

    // openAbout shows the notes on the program modally over the window it is given.
    using OpenAbout = std::function<void(QWidget*)>;
    explicit Kaihatu(OpenAbout openAbout, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    OpenAbout openAbout;
    QImage background;
    // The button pressed on the raised face; its release, wherever it happens, ends the press.
    Qt::MouseButton pressedWith = Qt::NoButton;

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* UPbutton = nullptr;
    QLabel* Downbutton = nullptr;
    PictureButton* keyboardButton = nullptr;

    void showFace(bool pressed);
};
