#include "app/fontcheck.h"
#include "app/screencheck.h"
#include "app/startscale.h"
#include "app/startup.h"
#include "widgets/dialogaccessible.h"
#include "widgets/messagebox.h"
#include "widgets/programstyle.h"
#include "widgets/uistyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // Qt takes its scale factor from the environment only while the application starts.
    startscale::apply(argc, argv);
    ScreenCheck screenCheck(argc, argv);
    QApplication app(argc, argv);
    screenCheck.connected();
    QApplication::setStyle(new ProgramStyle);
    DialogAccessible::install();
    QApplication::setApplicationName(applicationTitle());
    // Wayland matches the window to its desktop entry by this name.
    QApplication::setDesktopFileName(QStringLiteral(SANSU_APP_ID));
    ui::applyJapaneseDefaultFont();
    fontcheck::warnIfMissing();
    // Qt's own dialogs (the colour picker, the print dialog) speak Japanese like the rest.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    StartUp startUp;
    return app.exec();
}
