/*
 * Runs a private X display for a test and looks at it through command-line tools. start() launches
 * Xvfb, reads the display number from its output, publishes resources if asked and then starts the
 * window manager. That number, kept in displayName, reaches tools and programs through
 * environment(), so start() has to come first. Queries such as findWindows() and property() go
 * through run(), which starts one process per call and returns its output for parsing. waitFor()
 * repeats such queries until the screen has reached the wanted state.
 */
#include "xsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>

XSession::XSession() = default;

XSession::XSession(const Options& options)
    : options(options)
{
}

// Also covers a start() that failed halfway, which returns without ending what it had already
// launched.
XSession::~XSession()
{
    stop();
}

bool XSession::start(QString* error)
{
    xvfb = std::make_unique<QProcess>();
    xvfb->setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd 1: Xvfb picks a free display and writes its number to standard output.
    const QString screen = QString("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
    // -noreset: the server keeps the root window's properties when its last client leaves.
    xvfb->start("Xvfb", { "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset" });
    if (!xvfb->waitForStarted(10000)) {
        *error = "Xvfb does not start: " + xvfb->errorString();
        return false;
    }
    QByteArray out;
    // The number may arrive in pieces, so output is gathered until a newline. A server that has
    // exited ends the wait too, which is why its state is checked again afterwards.
    const bool gotDisplay = waitFor([&] {
        xvfb->waitForReadyRead(100);
        out += xvfb->readAllStandardOutput();
        return out.contains('\n') || xvfb->state() != QProcess::Running;
    });
    if (!gotDisplay || xvfb->state() != QProcess::Running) {
        *error = "Xvfb gave no display: " + QString::fromLocal8Bit(xvfb->readAllStandardError());
        return false;
    }
    // Output of "99" and a newline becomes ":99". environment() and publishResources() read this,
    // so it is set before either is used.
    displayName = ":" + QString::fromLatin1(out).trimmed();
    if (options.dpi > 0 && !publishResources("Xft.dpi:\t" + QByteArray::number(options.dpi) + "\n")) {
        *error = "the resources with Xft.dpi could not be set";
        return false;
    }
    // windowManager stays null here, which stop() copes with because stopService() accepts null.
    if (!options.windowManager)
        return true;

    windowManager = std::make_unique<QProcess>();
    windowManager->setProcessEnvironment(environment());
    windowManager->start("openbox", { "--sm-disable" });
    if (!windowManager->waitForStarted(10000)) {
        *error = "openbox does not start: " + windowManager->errorString();
        return false;
    }
    // The window manager is ready once it has claimed the screen and published its client list;
    // a window mapped before that may stay unmanaged.
    // On a loaded machine openbox has been seen to take longer than the usual wait.
    const bool managed = waitFor(
        [this] {
            return property(QString(), "_NET_SUPPORTING_WM_CHECK").contains("window id")
                && property(QString(), "_NET_CLIENT_LIST").contains("window id");
        },
        60000);
    if (!managed) {
        *error = "openbox did not take over the screen";
        if (windowManager->state() == QProcess::NotRunning)
            *error += QString(" (it ended with status %1: %2)")
                          .arg(windowManager->exitCode())
                          .arg(QString::fromLocal8Bit(windowManager->readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

void XSession::stop()
{
    // The window manager goes first, while the display it is connected to still exists.
    stopService(windowManager.get());
    stopService(xvfb.get());
    windowManager.reset();
    xvfb.reset();
}

bool XSession::publishResources(const QByteArray& resources) const
{
    xcb_connection_t* c = xcb_connect(displayName.toLocal8Bit().constData(), nullptr);
    // A failed connection is still an object that has to be released with xcb_disconnect().
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The checked requests make xcb_request_check() wait for the server's verdict, so the property
    // is in place before this returns. Format 8 means the length counts bytes.
    xcb_generic_error_t* failed = resources.isEmpty()
        ? xcb_request_check(c, xcb_delete_property_checked(c, root, XCB_ATOM_RESOURCE_MANAGER))
        : xcb_request_check(c,
            xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                resources.size(), resources.data()));
    const bool published = !failed;
    std::free(failed);
    xcb_disconnect(c);
    return published;
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", displayName);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("WAYLAND_DISPLAY");
    // The design's own size: every pixel the tests expect is at zoom 1.
    env.insert("QT_SCALE_FACTOR", "1");
    return env;
}

QProcessEnvironment XSession::fittedEnvironment(QProcessEnvironment env) const
{
    // An empty environment stands for "none given", so the session's own is used.
    if (env.isEmpty())
        env = environment();
    env.remove("QT_SCALE_FACTOR");
    return env;
}

QByteArray XSession::run(const QString& program, const QStringList& arguments, int* exitCode) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    process.waitForFinished(30000);
    // A tool that crashed reports -1, which keeps it apart from one that ended with a status of
    // its own.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

QImage XSession::screenshot() const
{
    // The image is null when the output is not a readable PNG.
    return QImage::fromData(run("import", { "-window", "root", "png:-" }), "PNG");
}

QStringList XSession::findWindows(const QString& titlePattern) const
{
    const QString out = QString::fromUtf8(run("xdotool", { "search", "--onlyvisible", "--name", titlePattern }));
    return out.split('\n', Qt::SkipEmptyParts);
}

QString XSession::property(const QString& windowId, const QString& name) const
{
    const QStringList args = windowId.isEmpty() ? QStringList { "-root", name } : QStringList { "-id", windowId, name };
    return QString::fromUtf8(run("xprop", args)).trimmed();
}

QRect XSession::windowGeometry(const QString& windowId) const
{
    const QString info = QString::fromUtf8(run("xwininfo", { "-id", windowId }));
    // A field that xwininfo did not print gives 0, since the capture is then empty. The optional
    // minus sign keeps positions left of or above the screen.
    auto field = [&](const char* name) {
        const QRegularExpression re(QString(name) + ":\\s+(-?\\d+)");
        return re.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

QString XSession::startMainWindow(QProcess& program, const QString& executable, const QProcessEnvironment& env,
    const QStringList& arguments, const QString& title) const
{
    program.setProcessEnvironment(env.isEmpty() ? environment() : env);
    program.start(executable, arguments);
    if (!program.waitForStarted())
        return QString();
    QString id;
    const bool shown = waitFor([&] {
        // Characters special to a regular expression get a backslash and the anchors demand the
        // whole title: "1+1" is searched as "^1\+1$". With no match, value(0) gives an empty id
        // and the polling goes on.
        id = findWindows("^" + QString(title).replace(QRegularExpression("([][.*+?(){}|^$\\\\])"), "\\\\1") + "$")
                 .value(0);
        if (id.isEmpty() || !property(id, "_NET_WM_STATE").contains("MAXIMIZED_HORZ"))
            return false;
        // xdotool gives ids in decimal and xprop in hexadecimal, so the id is converted before
        // comparing: 20971526 matches a property ending in "0x1400006".
        return !options.windowManager
            || property(QString(), "_NET_ACTIVE_WINDOW").endsWith(QString::number(id.toULong(), 16));
    });
    // id may hold a window that was found but never became maximised or active, so it counts only
    // when the wait succeeded.
    return shown ? id : QString();
}

// The condition is tested before the deadline, so it runs at least once, even with a timeout of 0.
// A slow condition is not interrupted and can stretch the wait beyond timeoutMs. Events are
// processed between tests, so the calling test's own Qt objects keep working meanwhile.
bool XSession::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

void XSession::stopService(QProcess* process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        // Waits again after the kill so that the process has gone before its QProcess is
        // destroyed.
        process->waitForFinished(5000);
    }
}

void XSession::end(QProcess& program)
{
    if (program.state() == QProcess::NotRunning)
        return;
    // Kills at once, without the polite request stopService() makes first, so the program gets no
    // chance to ask or save anything on closing.
    program.kill();
    program.waitForFinished();
}
