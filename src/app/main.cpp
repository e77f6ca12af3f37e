#include "board/uistyle.h"
#include "dialogs/messagebox.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    ui::applyJapaneseDefaultFont();

    FigureSettings settings;
    settings.assignStartValues();
    MainWindow form1(settings);
    form1.showMaximized();
    return app.exec();
}
