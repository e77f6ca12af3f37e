#pragma once

#include "figure/figuresettings.h"

#include <QObject>
#include <QPointer>

#include <memory>

class Form2;
class Form1;

// Owns what lives for the whole run: the figure settings, the title screen while it is shown,
// then the main window; and answers the main window's request to end.
class StartUp : public QObject {
    Q_OBJECT

public:
    // Shows the title screen, whose creation assigns the start values.
    StartUp();
    ~StartUp() override;

    FigureSettings& settings() { return figureSettings; }
    // The title screen while it is shown, null once it has gone.
    Form2* titleScreen() const;
    Form1* mainWindow() const { return form1.get(); }

signals:
    // The main window has been shown, maximised.
    void mainWindowShown();

private:
    void showMainWindow();
    void confirmExit();

    FigureSettings figureSettings;
    QPointer<Form2> form2;
    std::unique_ptr<Form1> form1;
};
