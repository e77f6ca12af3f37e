#include "app/startup.h"
#include "widgets/messagebox.h"
#include "widgets/uistyle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    ui::applyJapaneseDefaultFont();
    StartUp startUp;
    return app.exec();
}
