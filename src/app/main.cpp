#include "board/uistyle.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("算数図解");
    ui::applyJapaneseDefaultFont();

    FigureSettings settings;
    settings.assignStartValues();
    MainWindow form1(settings);
    form1.showMaximized();
    return app.exec();
}
