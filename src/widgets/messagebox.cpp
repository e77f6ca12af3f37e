#include "widgets/messagebox.h"

#include <QApplication>
#include <QMessageBox>

QString applicationTitle()
{
    return QStringLiteral("算数図解");
}

MessageBox& platformMessageBox()
{
    static QtMessageBox box;
    return box;
}

void QtMessageBox::tell(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, applicationTitle(), text, QMessageBox::Ok);
}
