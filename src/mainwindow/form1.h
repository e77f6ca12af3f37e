#pragma once

#include "board/qtpacer.h"
#include "model/form1model.h"
#include "widgets/colourpicker.h"
#include "widgets/savedialog.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string_view>

class Board;
class FigureSettings;
class MessageBox;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

// The main window: the black board with the control strip and the menu bar.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(FigureSettings& settings, QWidget* parent = nullptr);

    Board* board() const { return boardWidget; }
    ::MoveMode MoveMode() const { return model->MoveMode(); }

    // Shows a window of this one modally and deletes it once it is closed; the main window is
    // then active again, which clears the board and draws the divided circle afresh.
    void openModal(QDialog* dialog);

    // The colour picker the colour options use; the platform's unless a test scripts one.
    void setColourPicker(ColourPicker& picker) { colourPicker = &picker; }
    // The file dialog and the message box that saving the board's picture uses; the platform's
    // unless a test scripts them.
    void setSaveDialog(SaveDialog& dialog) { saveDialog = &dialog; }
    void setMessageBox(MessageBox& box) { messageBox = &box; }

signals:
    // "終了(&E)" or Ctrl+E: the application asks whether to end.
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Key preview: sees every key press for this window before the control with the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ends the program at once, with nothing saved; a seam so tests can watch it.
    virtual void endProgram();

private:
    void createControls();
    void createMenus();
    void connectControls();
    void connectMenus();
    // What makes the window a menu entry opens ("Syuryo" is the application's to ask).
    std::function<QDialog*()> windowMaker(std::string_view name);
    void created();
    // Clears the board and draws the divided circle in the drawing colours as they stand.
    void activated();
    // "スタート": runs the move that MoveMode selects.
    void command1Clicked();
    void writeOnBoard(Qt::MouseButtons buttons, QPointF twips);
    // "黒板を画像で保存(&S)…": what the board shows, at its device pixels, as a PNG file.
    void savePicture();
    // Shows what the model now says: the labels and, for assistive technology, the board's content.
    void showModel();

    FigureSettings& settings;
    bool shownOnce = false;
    QtPacer pacer;
    QtColourPicker qtColourPicker;
    ColourPicker* colourPicker = &qtColourPicker;
    QtSaveDialog qtSaveDialog;
    SaveDialog* saveDialog = &qtSaveDialog;
    MessageBox* messageBox = nullptr;

    Board* boardWidget = nullptr;
    // Made once the board exists: the model draws on it.
    std::unique_ptr<Form1Model> model;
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
