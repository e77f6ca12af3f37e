#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// A private CUPS spooler with the PDF queue "sansu-pdf" as the default printer.
class PrivateCups {
public:
    static inline const QString fixture = SANSU_SOURCE_DIR "/tests/support/private-cups.sh";

    PrivateCups()
        // Short: the spooler's Unix socket path must stay under 100 characters.
        : dir("/tmp/sz-XXXXXX")
    {
    }

    ~PrivateCups()
    {
        if (started)
            QProcess::execute("bash", { fixture, "stop", dir.path() });
    }

    bool start()
    {
        started = true;
        if (QProcess::execute("bash", { fixture, "start", dir.path() }) != 0)
            return false;
        QFile env(dir.filePath("env"));
        if (!env.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : env.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (line.startsWith("CUPS_SERVER="))
                server = QString::fromLocal8Bit(line.mid(eq + 1));
            else if (line.startsWith("PDF_DIR="))
                pdfDir = QString::fromLocal8Bit(line.mid(eq + 1));
        }
        return !server.isEmpty() && !pdfDir.isEmpty();
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", server.isEmpty() ? dir.filePath("nothing.sock") : server);
        env.remove("LPDEST");
        env.remove("PRINTER");
        return env;
    }

    // Runs a CUPS client tool against this spooler; false when it fails.
    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(program, arguments);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return false;
        if (output)
            *output = p.readAllStandardOutput();
        return true;
    }

    // The jobs lpstat lists of one kind ("all", "not-completed"); "?" when it cannot tell.
    QByteArray jobs(const QString& which) const
    {
        QByteArray out;
        return run("lpstat", { "-W", which, "-o" }, &out) ? out : QByteArray("?");
    }

    // The names of the jobs the spooler has finished, oldest first, from its page log. (Its job
    // list drops the names of finished jobs after a while.)
    QStringList jobNames() const
    {
        QFile log(dir.filePath("log/page_log"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        // "sansu-pdf root 1 [20/Dec/2026:22:51:12 +0000] total 1 - localhost 元図 A4 one-sided":
        // queue, user, job, time, pages, billing, host, name, media, sides.
        static const QRegularExpression total("^\\S+ \\S+ \\d+ \\[[^\\]]*\\] total \\d+ \\S+ \\S+ (.*) \\S+ \\S+$");
        QStringList names;
        for (const QString& line : QString::fromUtf8(log.readAll()).split('\n'))
            if (const QRegularExpressionMatch m = total.match(line); m.hasMatch())
                names << m.captured(1);
        return names;
    }

    QStringList pdfs() const { return QDir(pdfDir).entryList({ "*.pdf" }, QDir::Files); }

    QTemporaryDir dir;
    QString server;
    QString pdfDir;

private:
    bool started = false;
};
