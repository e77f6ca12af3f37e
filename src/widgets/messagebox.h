#pragma once

#include <QString>

class QWidget;

// Tells the user something: a message box with the application's title and an OK button.
// Tests put a recording one in its place.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void tell(QWidget* parent, const QString& text) = 0;
};

// The real message box of the platform.
class QtMessageBox : public MessageBox {
public:
    void tell(QWidget* parent, const QString& text) override;
};

// The program's one real message box.
MessageBox& platformMessageBox();

// The title every message box of the program carries.
QString applicationTitle();
