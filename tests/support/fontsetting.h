#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The font folders of the packages the tests set the program's texts in.
namespace fontfolders {
inline const QString ipaGothic = "/usr/share/fonts/opentype/ipafont-gothic";
inline const QString notoCjk = "/usr/share/fonts/opentype/noto";
inline const QString droidFallback = "/usr/share/fonts/truetype/droid";
// The Latin face every system has, through fontconfig's own dependency.
inline const QString dejaVu = "/usr/share/fonts/truetype/dejavu";
} // namespace fontfolders

// A fontconfig setting of the test's own (FONTCONFIG_FILE) that sees the fonts of the given
// folders only, with the system's rendering rules and a cache of its own.
class FontSetting {
public:
    explicit FontSetting(const QStringList& folders)
    {
        QFile file(dir.filePath("fonts.conf"));
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
            return;
        QString conf = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
        for (const QString& folder : folders)
            conf += "  <dir>" + folder + "</dir>\n";
        conf += "  <cachedir>" + dir.filePath("cache") + "</cachedir>\n"
            + "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
        written = file.write(conf.toUtf8()) > 0;
    }

    bool isValid() const { return written; }
    QString fileName() const { return dir.filePath("fonts.conf"); }

private:
    QTemporaryDir dir;
    bool written = false;
};
