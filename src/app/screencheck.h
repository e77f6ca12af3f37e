#pragma once

#include <string>

// The screen Qt will open, read from the command line and the environment as Qt reads them.
struct ScreenChoice {
    // The platform plugin (-platform, else QT_QPA_PLATFORM); empty: Qt's default, X here.
    std::string platform;
    // How it was given, as the terminal shows it: "-platform nosuch", "QT_QPA_PLATFORM=wayland".
    std::string platformGiven;
    // On X, the display (-display, else DISPLAY), and how it was given: "-display :5", "DISPLAY=:0".
    std::string display;
    std::string displayGiven;

    bool onX() const;
};

ScreenChoice screenChoice(int argc, char** argv);

// Watches the window system's start. Where Qt cannot open a screen (no DISPLAY, a display with no
// server or with a screen number that cannot be, a platform that does not start), the program says
// in Japanese what is wrong and ends with status 1, instead of Qt's English advice to reinstall, an
// abort or a crash. Qt's messages from the start are held back until the screen is open, and then
// passed on as they came.
class ScreenCheck {
public:
    // Ends the program at once, with its words, where the display names a negative screen number:
    // Qt's X connection would crash on it.
    ScreenCheck(int argc, char** argv);
    ~ScreenCheck();
    ScreenCheck(const ScreenCheck&) = delete;
    ScreenCheck& operator=(const ScreenCheck&) = delete;

    // The QApplication exists: the screen is open; from now on Qt's messages go out as usual.
    void connected();
};
