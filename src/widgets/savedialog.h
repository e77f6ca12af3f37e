#pragma once

#include <QString>

class QWidget;

// Asks where a picture is saved and whether a file already there may be replaced. Tests put a
// scripted one in its place.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    // The file the user chose, starting from `proposed` (a path); empty when the user cancelled.
    virtual QString chooseFile(QWidget* parent, const QString& proposed) = 0;
    // Whether the file at `path`, which exists, is to be replaced.
    virtual bool confirmReplace(QWidget* parent, const QString& path) = 0;
};

// Qt's own file dialog (in the program's language, as Qt's dialogs are) and the program's
// message box for the question.
class QtSaveDialog : public SaveDialog {
public:
    QString chooseFile(QWidget* parent, const QString& proposed) override;
    bool confirmReplace(QWidget* parent, const QString& path) override;
};

// Where a picture is proposed: the user's Pictures folder (XDG), or home where there is none.
QString picturesFolder();
