#include "app/fontcheck.h"
#include "app/screencheck.h"
#include "app/startlanguage.h"
#include "app/startscale.h"
#include "app/startup.h"
#include "widgets/dialogaccessible.h"
#include "widgets/messagebox.h"
#include "widgets/programstyle.h"
#include "widgets/uistyle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Every line the program writes is in the chosen language, the first ones too.
    startlanguage::apply(argc, argv);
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
    ui::applyDefaultFont();
    fontcheck::warnIfMissing();
    // Qt's own dialogs (the colour picker, the print dialog) speak the program's language.
    startlanguage::applyToQt();
    StartUp startUp;
    return app.exec();
}
