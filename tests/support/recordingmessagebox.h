#pragma once

#include "widgets/messagebox.h"

#include <QStringList>

// Records what the program would have told the user, without a window.
class RecordingMessageBox : public MessageBox {
public:
    void tell(QWidget*, const QString& text) override { told << text; }
    QStringList told;
};
