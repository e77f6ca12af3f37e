#include "app/startup.h"

#include "app/form2.h"
#include "app/syuryo.h"
#include "mainwindow/form1.h"

StartUp::StartUp()
{
    form2 = new Form2(figureSettings);
    connect(form2, &Form2::timeUp, this, &StartUp::showMainWindow);
    form2->show();
}

StartUp::~StartUp()
{
    delete form2;
}

Form2* StartUp::titleScreen() const
{
    return form2;
}

void StartUp::showMainWindow()
{
    form1 = std::make_unique<MainWindow>(figureSettings);
    connect(form1.get(), &MainWindow::exitRequested, this, &StartUp::confirmExit);
    form1->showMaximized();
    emit mainWindowShown();
}

void StartUp::confirmExit()
{
    form1->openModal(new Syuryo(form1.get()));
}
