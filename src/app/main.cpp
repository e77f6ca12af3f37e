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
    QApplication app(argc, argv);
    QApplication::setStyle(new ProgramStyle);
    DialogAccessible::install();
    QApplication::setApplicationName(applicationTitle());
    ui::applyJapaneseDefaultFont();
    // Qt's own dialogs (the colour picker, the print dialog) speak Japanese like the rest.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    StartUp startUp;
    return app.exec();
}
