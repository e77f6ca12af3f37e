#pragma once

#include <QMainWindow>

#include <cstdint>

class Board;
class FigureSettings;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

// The main window: the black board with the control strip and the menu bar.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(FigureSettings& settings, QWidget* parent = nullptr);

    Board* board() const { return boardWidget; }
    std::int16_t MoveMode() const { return moveMode; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenus();
    void created();
    // Clears the board and draws the divided circle in the drawing colours as they stand.
    void activated();

    FigureSettings& settings;
    std::int16_t moveMode = 0;
    bool shownOnce = false;

    Board* boardWidget = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
};
