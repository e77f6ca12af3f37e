#pragma once

#include <QDialog>

#include <string_view>

class FigureSettings;
class MessageBox;
class PrintTarget;
class QLabel;
class QPushButton;

// "元図印刷": asks whether to print the divided base figure and prints it on "ＯＫ".
class GPriYN : public QDialog {
    Q_OBJECT

public:
    // The design's window it realises.
    static constexpr std::string_view realises = "GPriYN";

    // Prints on the default printer and reports a failure in a message box.
    GPriYN(const FigureSettings& settings, QWidget* parent);
    GPriYN(const FigureSettings& settings, PrintTarget& target, MessageBox& messages, QWidget* parent);

private:
    void okClicked();

    const FigureSettings& settings;
    PrintTarget& target;
    MessageBox& messages;

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
