#include "app/screencheck.h"
#include "app/startup.h"
#include "widgets/messagebox.h"
#include "widgets/uistyle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ScreenCheck screenCheck;
    QApplication app(argc, argv);
    screenCheck.connected();
    QApplication::setApplicationName(applicationTitle());
    // Wayland matches the window to its desktop entry by this name.
    QApplication::setDesktopFileName(QStringLiteral(SANSU_APP_ID));
    ui::applyJapaneseDefaultFont();
    StartUp startUp;
    return app.exec();
}
