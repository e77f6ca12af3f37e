/*
 * Builds a private accessibility stack out of child processes and reads it through a Python
 * script. start() brings the parts up in order of need: session bus, bus launcher, registry. Each
 * bus has to answer before the next step can use it. environment() carries the session bus address
 * to every client, so tree() and listen() need a start() that succeeded. The script prints one
 * JSON object per line, which jsonLines() turns into the results of tree() and events().
 */
#include "atspisession.h"

#include "xsession.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <csignal>

namespace {

const QString reader = QStringLiteral(SANSU_SOURCE_DIR "/tests/support/atspi-reader.py");
// Debian's Python, which has the GObject bindings (a python3 earlier on PATH may not).
const QString python = QStringLiteral("/usr/bin/python3");

// A session bus that starts no service by itself: the test starts what it needs.
const char* sessionConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Blank lines are skipped. A line that does not parse as a JSON object still adds an entry, an
// empty object.
QList<QJsonObject> jsonLines(const QByteArray& out)
{
    QList<QJsonObject> result;
    for (const QByteArray& line : out.split('\n'))
        if (!line.trimmed().isEmpty())
            result << QJsonDocument::fromJson(line).object();
    return result;
}

} // namespace

AtspiSession::AtspiSession() = default;

// Also ends what a start() that failed halfway had launched, and does so before the temporary
// folder with the bus sockets is removed.
AtspiSession::~AtspiSession()
{
    stop();
}

// error must point to a string, since each failure writes its reason there. Processes started
// before the failure keep running until stop().
bool AtspiSession::start(const QString& display, QString* error)
{
    if (!runtime.isValid()) {
        *error = "no temporary folder for the buses";
        return false;
    }
    QFile config(runtime.filePath("session.conf"));
    if (!config.open(QIODevice::WriteOnly)) {
        *error = "cannot write the session bus configuration";
        return false;
    }
    config.write(QString::fromLatin1(sessionConfig).arg(runtime.path()).toUtf8());
    config.close();

    sessionBus = std::make_unique<QProcess>();
    // The configuration names only a folder for the socket, so the address has to be read from the
    // daemon's output. --nofork keeps the daemon this object's own child.
    sessionBus->start("dbus-daemon", { "--config-file=" + config.fileName(), "--nofork", "--print-address=1" });
    if (!sessionBus->waitForStarted(10000)) {
        *error = "dbus-daemon does not start: " + sessionBus->errorString();
        return false;
    }
    // The address may arrive in pieces, so output is collected up to a newline. A daemon that has
    // exited ends the wait too.
    QByteArray out;
    XSession::waitFor([&] {
        sessionBus->waitForReadyRead(100);
        out += sessionBus->readAllStandardOutput();
        return out.contains('\n') || sessionBus->state() != QProcess::Running;
    });
    sessionAddress = QString::fromLatin1(out).trimmed();
    if (sessionAddress.isEmpty()) {
        *error = "the session bus gave no address: " + QString::fromLocal8Bit(sessionBus->readAllStandardError());
        return false;
    }

    // The launcher puts the accessibility bus's socket under XDG_RUNTIME_DIR: ours, not the user's.
    QProcessEnvironment env = environment(QProcessEnvironment::systemEnvironment());
    env.insert("DISPLAY", display);
    busLauncher = std::make_unique<QProcess>();
    busLauncher->setProcessEnvironment(env);
    busLauncher->start("/usr/libexec/at-spi-bus-launcher", { "--launch-immediately", "--a11y=1" });
    if (!busLauncher->waitForStarted(10000)) {
        *error = "at-spi-bus-launcher does not start: " + busLauncher->errorString();
        return false;
    }
    // Gives the trimmed reply, or an empty string when dbus-send fails, which callers take as no
    // answer.
    auto call = [&](const QStringList& arguments) {
        QProcess send;
        send.setProcessEnvironment(env);
        send.start("dbus-send", QStringList { "--print-reply=literal" } + arguments);
        send.waitForFinished(10000);
        return send.exitCode() == 0 ? QString::fromUtf8(send.readAllStandardOutput()).trimmed() : QString();
    };
    QString a11yBus;
    // The launcher needs time to claim its name on the session bus; until then the call fails and
    // is repeated.
    XSession::waitFor([&] {
        a11yBus = call({ "--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress" });
        return !a11yBus.isEmpty();
    });
    if (a11yBus.isEmpty()) {
        *error = "the accessibility bus did not come up";
        return false;
    }
    // The registry is started by the accessibility bus, which double-forks it: stopped by its PID.
    const QStringList onA11yBus = { "--bus=" + a11yBus, "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus" };
    call(onA11yBus
        + QStringList { "org.freedesktop.DBus.StartServiceByName", "string:org.a11y.atspi.Registry", "uint32:0" });
    const QString pid = call(onA11yBus
        + QStringList { "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.a11y.atspi.Registry" });
    registryPid = QRegularExpression("(\\d+)").match(pid).captured(1).toLongLong();
    if (registryPid <= 0) {
        *error = "the accessibility registry did not start";
        return false;
    }
    return true;
}

// Goes from the clients to the bus they depend on. heard is kept, so events() still returns what
// arrived before.
void AtspiSession::stop()
{
    if (listener) {
        listener->kill();
        listener->waitForFinished(5000);
        listener.reset();
    }
    // Zero means no registry is known; kill() with PID 0 would signal the test's own process
    // group.
    if (registryPid > 0) {
        ::kill(pid_t(registryPid), SIGTERM);
        registryPid = 0;
    }
    XSession::stopService(busLauncher.get());
    XSession::stopService(sessionBus.get());
    busLauncher.reset();
    sessionBus.reset();
}

// DISPLAY stays as it is in base; start() adds it for the launcher itself.
QProcessEnvironment AtspiSession::environment(QProcessEnvironment base) const
{
    base.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress);
    base.insert("XDG_RUNTIME_DIR", runtime.path());
    base.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // With this set, Qt 6.4 connects to the bus but never shows itself on the desktop.
    base.remove("AT_SPI_BUS_ADDRESS");
    return base;
}

// Reports no error: a reader that fails or takes over 60 seconds yields the lines printed by then,
// perhaps none.
QList<QJsonObject> AtspiSession::tree(const QString& application) const
{
    QProcess read;
    read.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
    read.start(python, { "-W", "ignore", reader, "tree", application });
    read.waitForFinished(60000);
    return jsonLines(read.readAllStandardOutput());
}

// Replaces an earlier listener and its events. Returns true only once the script has announced
// that it listens, so what the application does afterwards is not missed.
bool AtspiSession::listen(const QString& application)
{
    if (listener) {
        listener->kill();
        listener->waitForFinished(5000);
    }
    listener = std::make_unique<QProcess>();
    listener->setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
    listener->start(python, { "-W", "ignore", reader, "events", application });
    heard.clear();
    return XSession::waitFor([&] {
        events();
        return heard.contains("\"listening\"") || listener->state() == QProcess::NotRunning;
    }) && listener->state() == QProcess::Running;
}

// Returns everything heard since listen(), not just what is new. Text after the last newline is an
// unfinished line and waits for a later call; with no newline at all, -1 + 1 = 0 bytes are parsed.
QList<QJsonObject> AtspiSession::events()
{
    if (listener)
        heard += listener->readAllStandardOutput();
    return jsonLines(heard.left(heard.lastIndexOf('\n') + 1));
}
