#pragma once

#include <QWidget>

class FigureSettings;
class QTimer;

// The title screen: a borderless green panel shown for two seconds at start-up. Its creation
// gives every figure setting its start value.
class Form2 : public QWidget {
    Q_OBJECT

public:
    static constexpr int titleMilliseconds = 2000;

    explicit Form2(FigureSettings& settings, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

signals:
    // The two seconds are up; the window has closed and deletes itself.
    void timeUp();

private:
    void createControls();
    void timer1Fired();

    QTimer* Timer1 = nullptr;
    bool timeIsUp = false;
};
