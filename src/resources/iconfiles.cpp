// Build-time tool: writes the program icon as PNG files for the desktop's icon theme,
// OUTDIR/<size>x<size>/apps/sansu-zukai.png, drawn by the program's own code.
#include "resources/pictures.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QImage icon = pictures::programIcon();
    for (int size : { 16, 32, 48, 64, 128, 256 }) {
        // Enlarged without smoothing, so the pixels stay as crisp as the original.
        const auto mode = size < icon.width() ? Qt::SmoothTransformation : Qt::FastTransformation;
        const QImage image = icon.scaled(size, size, Qt::IgnoreAspectRatio, mode);
        const QString dir = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(dir) || !image.save(dir + "/sansu-zukai.png")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
