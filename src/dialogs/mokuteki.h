#pragma once

#include <QDialog>

#include <string_view>

class QLabel;
class QPushButton;
class TextBox;

// "このプログラムの目的": the purpose of the program, in a text box the user may write in.
class Mokuteki : public QDialog {
    Q_OBJECT

public:
    // The design's window it realises.
    static constexpr std::string_view realises = "Mokuteki";

    explicit Mokuteki(QWidget* parent = nullptr);

private:
    QLabel* Label1 = nullptr;
    TextBox* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
};
