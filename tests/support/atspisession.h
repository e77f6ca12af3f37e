#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The accessibility stack a screen reader uses, private to one test: a session bus, the
// accessibility bus launched through it, and the registry. A program started with
// environment() shows its accessible tree there; tree() reads it as a screen reader does.
class AtspiSession {
public:
    AtspiSession();
    ~AtspiSession();

    // display: the X display the bus launcher serves. False with a reason when it cannot run.
    bool start(const QString& display, QString* error);
    void stop();

    // base with the private session bus and accessibility always on for Qt.
    QProcessEnvironment environment(QProcessEnvironment base) const;

    // Every object of the application's windows, in tree order: window, depth, role, name,
    // description, states, relations, extents, and text, caret, lines or value where it has them.
    QList<QJsonObject> tree(const QString& application) const;

    // Starts reading the events the application sends; events() returns those heard so far.
    bool listen(const QString& application);
    QList<QJsonObject> events();

private:
    QTemporaryDir runtime;
    QString sessionAddress;
    std::unique_ptr<QProcess> sessionBus;
    std::unique_ptr<QProcess> busLauncher;
    std::unique_ptr<QProcess> listener;
    QByteArray heard;
    qint64 registryPid = 0;
};
