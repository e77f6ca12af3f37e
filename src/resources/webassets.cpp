// Build-time tool: writes the pictures the browser build embeds as PNG files into OUTDIR, drawn
// by the same picture code as the desktop's windows, so both programs show the same pixels.
#include "resources/kaihatupictures.h"
#include "resources/pictures.h"
#include "resources/titlepicture.h"

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QImage icon = pictures::programIcon();
    const struct {
        const char* name;
        QImage image;
    } files[] = {
        { "title.png", pictures::titlePicture() },
        // For a page shown larger than the design: drawn at four device pixels per design pixel
        // and scaled down by the browser, so the title's picture stays sharp at any zoom.
        { "title-4x.png", pictures::titlePicture(4) },
        { "paper.png", pictures::crumpledPaper() },
        { "button-up.png", pictures::raisedButtonFace() },
        { "button-down.png", pictures::pressedButtonFace() },
        { "icon.png", icon },
        // An installed web app needs larger icons; enlarged without smoothing, as the icon theme's.
        { "icon-192.png", icon.scaled(192, 192, Qt::IgnoreAspectRatio, Qt::FastTransformation) },
        { "icon-512.png", icon.scaled(512, 512, Qt::IgnoreAspectRatio, Qt::FastTransformation) },
    };
    for (const auto& file : files) {
        const QString path = dir + "/" + file.name;
        // Quality 0 is the strongest compression: the pictures travel inside the page.
        if (!file.image.save(path, "PNG", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
