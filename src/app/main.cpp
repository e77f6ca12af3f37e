#include "app/startup.h"
#include "board/uistyle.h"
#include "dialogs/messagebox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    ui::applyJapaneseDefaultFont();
    StartUp startUp;
    return app.exec();
}
