/*
 * Drives the program through its help menu with xdotool key presses and judges the result from
 * window titles and screenshot pixels. Each step that fails returns its own message at once, so
 * later steps can rely on the earlier ones. The check for stray files comes last, once the program
 * has had its chance to write.
 */
#include "installedprogram.h"

#include "xsession.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

QString showOperatingInstructions(const XSession& x, const QString& executable, const QStringList& folders)
{
    QTemporaryDir elsewhere;
    for (const QString& folder : folders)
        if (!QDir(elsewhere.path()).mkdir(folder))
            return "cannot make the folder " + folder;
    QProcess program;
    program.setWorkingDirectory(elsewhere.path());
    // Declared after the directory and the process, so on every return it runs before either is
    // destroyed.
    auto finish = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });
    if (x.startMainWindow(program, executable).isEmpty())
        return "the installed program's main window did not appear";
    x.run("xdotool", { "key", "alt+h" });
    x.run("xdotool", { "key", "q" });
    QString viewer;
    // Either title ends the wait, so a message box is reported without running into the timeout.
    if (!XSession::waitFor([&] {
            viewer = x.findWindows("^操作説明$").value(0);
            return !viewer.isEmpty() || !x.findWindows("^算数図解$").isEmpty();
        }))
        return "neither the viewer nor a message appeared";
    if (viewer.isEmpty())
        return "the program did not find its documents";
    // Dark text on the white text box, which starts 600 twips down.
    const bool text = XSession::waitFor([&] {
        const QRect window = x.windowGeometry(viewer);
        // At 15 twips to a pixel the box starts at 40; 42 also skips its edge.
        const QImage box = x.screenshot().copy(window.x() + 6, window.y() + 42, 600, 200);
        int white = 0, dark = 0;
        for (int py = 0; py < box.height(); ++py)
            for (int px = 0; px < box.width(); ++px) {
                const int grey = qGray(box.pixel(px, py));
                white += grey > 240;
                dark += grey < 100;
            }
        return white > 10000 && dark > 200;
    });
    if (!text)
        return "the viewer shows no text";
    // entryList sorts by name, ignoring case, so the folders must be passed in that order to
    // compare equal.
    if (QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) != folders)
        return "the program wrote into its current directory";
    return QString();
}
