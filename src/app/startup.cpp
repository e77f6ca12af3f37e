#include "app/startup.h"

#include "app/form2.h"
#include "app/syuryo.h"
#include "app/xscreen.h"
#include "mainwindow/form1.h"

#include <QGuiApplication>

StartUp::StartUp()
{
    form2 = new Form2(figureSettings);
    // Queued behind the title's own deletion, so that it is gone before the main window is made.
    connect(form2, &Form2::timeUp, this, &StartUp::showMainWindow, Qt::QueuedConnection);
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
    form1 = std::make_unique<Form1>(figureSettings);
    connect(form1.get(), &Form1::exitRequested, this, &StartUp::confirmExit);
    form1->showMaximized();
    // With no window manager the maximised state is only a property nobody acts on.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && !xscreen::windowManagerRuns(x11->connection()))
        xscreen::fillWorkArea(x11->connection(), form1->winId());
    emit mainWindowShown();
}

void StartUp::confirmExit()
{
    form1->openModal(new Syuryo(form1.get()));
}
