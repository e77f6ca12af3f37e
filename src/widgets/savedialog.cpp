#include "widgets/savedialog.h"

#include "model/design.h"
#include "widgets/messagebox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

QString QtSaveDialog::chooseFile(QWidget* parent, const QString& proposed)
{
    // The question before replacing is the program's own, so it reads as its other messages do.
    return QFileDialog::getSaveFileName(parent, text(texts::text(texts::Text::SavePictureCaption)), proposed,
        text(texts::text(texts::Text::PictureFilter)), nullptr,
        QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
}

bool QtSaveDialog::confirmReplace(QWidget* parent, const QString& path)
{
    return QMessageBox::question(parent, applicationTitle(),
               text(texts::text(texts::Text::ReplaceQuestion)).arg(QFileInfo(path).fileName()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Without an XDG Pictures folder Qt answers home itself; one named but missing is not offered.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}
