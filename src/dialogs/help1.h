#pragma once

#include <QDialog>

#include <string_view>

class QLabel;
class QPushButton;

// "注意": a hint on large sector counts and on the move that cannot be interrupted.
class Help1 : public QDialog {
    Q_OBJECT

public:
    // The design's window it realises.
    static constexpr std::string_view realises = "help1";

    explicit Help1(QWidget* parent = nullptr);

private:
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};
