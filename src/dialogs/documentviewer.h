#pragma once

#include "model/design.h"

#include <QDialog>

class MessageBox;
class PrintChooser;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// A document viewer: the document read from its file at every opening, editable but never
// saved, printable. It opens maximised and is closed only through "ｷｬﾝｾﾙ".
class DocumentViewer : public QDialog {
    Q_OBJECT

public:
    // Without a message box or print chooser the platform's own are used.
    // design: a window of the design with a document (its fileName).
    DocumentViewer(const design::Window& design, QWidget* parent, MessageBox* messages = nullptr,
        PrintChooser* printChooser = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void print();

    const design::Window& design;
    MessageBox& messages;
    PrintChooser& printChooser;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

// Opens the notes on the program modally over parent and returns when it is closed.
void showAboutViewer(QWidget* parent);
