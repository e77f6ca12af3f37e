#pragma once

// Watches the window system's start. Where Qt cannot open a screen (no DISPLAY, a display with no
// server, a platform that does not start), the program says in Japanese what is wrong and ends with
// status 1, instead of Qt's English advice to reinstall and an abort. Qt's messages from the start
// are held back until the screen is open, and then passed on as they came.
class ScreenCheck {
public:
    ScreenCheck();
    ~ScreenCheck();
    ScreenCheck(const ScreenCheck&) = delete;
    ScreenCheck& operator=(const ScreenCheck&) = delete;

    // The QApplication exists: the screen is open; from now on Qt's messages go out as usual.
    void connected();
};
