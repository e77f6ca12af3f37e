#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TextBox;

// "このプログラムの目的": the purpose of the program, in a text box the user may write in.
class Mokuteki : public QDialog {
    Q_OBJECT

public:
    explicit Mokuteki(QWidget* parent = nullptr);

private:
    QLabel* Label1 = nullptr;
    TextBox* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
};
