/*
 * Shows a text through Qt's static information call, which blocks until it is dismissed; the
 * shared box holds no state and is created on first use.
 */
#include "widgets/messagebox.h"

#include "model/design.h"

#include <QApplication>
#include <QMessageBox>

QString applicationTitle()
{
    return QString::fromUtf8(
        texts::text(texts::Text::MessageTitle).data(), qsizetype(texts::text(texts::Text::MessageTitle).size()));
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
