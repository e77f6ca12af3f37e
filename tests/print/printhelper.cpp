// Runs the program's main window in its own process and answers the print question as a
// user would: prints the base figure through whatever CUPS_SERVER names and reports what the
// user was told.
//   print-helper ok|cancel            through the menu item "元図印刷(P)"
//   print-helper ok stop-spooler DIR  the private spooler in DIR stops once the printer is chosen
// Standard output: "told<TAB>title<TAB>text" per message box, then "open<TAB>window names".
#include "dialogs/gpriyn.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"
#include "print/printtarget.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

// The default printer, with the spooler stopped between choosing the printer and the page.
class StoppingPrinter : public DefaultPrinter {
public:
    explicit StoppingPrinter(QString dir)
        : dir(std::move(dir))
    {
    }

    PrintFailure open(QPrinter& printer) override
    {
        const PrintFailure failure = DefaultPrinter::open(printer);
        QProcess::execute("bash", { SANSU_SOURCE_DIR "/tests/support/private-cups.sh", "stop", dir });
        return failure;
    }

private:
    QString dir;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString button = args.value(1) == "ok" ? "Command1" : "Command2";
    QTextStream out(stdout);

    FigureSettings settings;
    settings.assignStartValues();
    Form1 form1(settings);
    form1.show();

    // Answers whatever modal window is up, once each, from inside its own event loop.
    bool answered = false;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            out << "told\t" << box->windowTitle() << '\t' << box->text().replace('\n', "\\n") << '\n';
            box->accept();
        } else if (modal && modal->objectName() == "GPriYN" && !answered) {
            answered = true;
            // Clicked from the event loop: a timer does not fire again while its own slot runs.
            QTimer::singleShot(0, modal->findChild<QPushButton*>(button), &QPushButton::click);
        }
    });
    user.start();
    if (args.value(2) == "stop-spooler") {
        StoppingPrinter printer(args.value(3));
        QtMessageBox messages;
        form1.openModal(new GPriYN(settings, printer, messages, &form1));
    } else {
        form1.findChild<QAction*>("IDM_GPyn")->trigger();
    }
    user.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            open << w->objectName();
    std::sort(open.begin(), open.end());
    out << "open\t" << open.join(' ') << '\n';
    return 0;
}
