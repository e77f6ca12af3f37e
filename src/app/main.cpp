#include "app/screencheck.h"
#include "app/startup.h"
#include "board/uistyle.h"
#include "dialogs/messagebox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ScreenCheck screenCheck;
    QApplication app(argc, argv);
    screenCheck.connected();
    QApplication::setApplicationName(applicationTitle());
    ui::applyJapaneseDefaultFont();
    StartUp startUp;
    return app.exec();
}
