#pragma once

#include <QDialog>

class QTimer;

// The farewell box; it is never closed: its timer ends the program.
class Bye : public QDialog {
    Q_OBJECT

public:
    static constexpr int farewellMilliseconds = 900;

    explicit Bye(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer* Timer1 = nullptr;
};
