#pragma once

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// A real X server (Xvfb) with a window manager (openbox) for end-to-end tests. Both are
// started on a free display and stopped by their PIDs; tools (xdotool, xprop, import) run
// against that display. Programs started here run at the design's own size (QT_SCALE_FACTOR=1)
// unless a test takes that away.
class XSession {
public:
    struct Options {
        QSize screen { 1280, 1024 };
        // A bare X server when false, as in a kiosk: nothing acts on a window's maximised state.
        bool windowManager = true;
        // Xft.dpi published on the root window, as a desktop set to high density does (0: none).
        int dpi = 0;
    };

    XSession();
    explicit XSession(const Options& options);
    ~XSession();

    // Starts Xvfb and openbox; false with a reason when they cannot run.
    bool start(QString* error);
    void stop();

    QString display() const { return displayName; }
    // The environment for a program started on this display (xcb platform).
    QProcessEnvironment environment() const;
    // That environment (or the one given) without the session's QT_SCALE_FACTOR=1: the program
    // fits its screen as it does for a user.
    QProcessEnvironment fittedEnvironment(QProcessEnvironment env = QProcessEnvironment()) const;

    // Replaces the X resources on the root window (RESOURCE_MANAGER) with these lines, as a desktop
    // publishes Xft.dpi; empty: removes them. Programs started afterwards read them.
    bool publishResources(const QByteArray& resources) const;

    // Runs a tool on this display and returns its standard output; exitCode gets its status.
    QByteArray run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) const;
    // The whole screen as an image.
    QImage screenshot() const;
    // The ids of visible windows whose title matches the regular expression.
    QStringList findWindows(const QString& titlePattern) const;
    // One property of a window as xprop prints it.
    QString property(const QString& windowId, const QString& name) const;
    // The window's geometry on screen (client area), from xwininfo.
    QRect windowGeometry(const QString& windowId) const;

    // Starts a program on this display and waits until the main window is maximised and active;
    // its window id, or an empty string when it did not come. env: environment() unless given.
    // Without a window manager it waits for the window to be shown with the maximised state asked for.
    // The main window is found by its title (another language's, where the program is asked for one).
    QString startMainWindow(QProcess& program, const QString& executable,
        const QProcessEnvironment& env = QProcessEnvironment(), const QStringList& arguments = {},
        const QString& title = "算数「図解」　byR.Hollin") const;

    // Kills a program a test started, if it still runs, and waits until it has gone.
    static void end(QProcess& program);
    // Asks a helper process (a server, a bus) to end, and kills it if it does not within 5 s.
    static void stopService(QProcess* process);

    // Polls a condition until it holds or the timeout ends; nothing else waits in the tests.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000);

private:
    std::unique_ptr<QProcess> xvfb;
    std::unique_ptr<QProcess> windowManager;
    QString displayName;
    Options options;
};

// Starts a test's X session, the one way every end-to-end test gets one: in initTestCase for its
// class (the session a member, with the screen, window manager and Xft.dpi the class needs), or in
// a row with a screen of its own. Where Xvfb or openbox cannot run the test fails, saying why.
#define START_X_SESSION(session)                                                                                       \
    do {                                                                                                               \
        QString xSessionError;                                                                                         \
        QVERIFY2((session).start(&xSessionError), qPrintable(xSessionError));                                          \
    } while (false)
