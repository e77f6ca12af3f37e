#pragma once

#include <QDialog>

class QPushButton;

// The exit question over the main window: "Ｏ　Ｋ" shows the farewell, "ｷｬﾝｾﾙ" or closing
// returns to the main window.
class Syuryo : public QDialog {
    Q_OBJECT

public:
    explicit Syuryo(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void command1Clicked();

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
