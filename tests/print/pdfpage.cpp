/*
 * Poppler's command line tools turn a PDF into a PNG or a page count, and the pixels are then
 * measured against one brightness threshold. Failure comes back as a null image or -1, which
 * callers must check first. The rectangle from darkBounds gives callers the centre and radius that
 * darkAlong takes.
 */
#include "pdfpage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace pdfpage {

namespace {
bool dark(const QImage& page, int x, int y)
{
    // Points off the page count as light, so darkAlong may probe across an edge.
    return page.rect().contains(x, y) && qGray(page.pixel(x, y)) < 160;
}
} // namespace

QImage render(const QString& pdf)
{
    QTemporaryDir dir;
    QProcess poppler;
    poppler.start("pdftoppm", { "-r", QString::number(dpi), "-png", "-singlefile", pdf, dir.filePath("page") });
    if (!poppler.waitForFinished(60000) || poppler.exitStatus() != QProcess::NormalExit || poppler.exitCode() != 0)
        return {};
    return QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

int pageCount(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", { pdf });
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return -1;
    const auto match = QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption)
                           .match(QString::fromLatin1(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QRect darkBounds(const QImage& page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (dark(page, x, y))
                bounds |= QRect(x, y, 1, 1);
    // Stays a null rectangle, width 0, when no pixel is dark.
    return bounds;
}

double darkAlong(const QImage& page, QPointF centre, double radius, double angle, double from, double to)
{
    const int steps = 40;
    int hits = 0;
    for (int i = 0; i <= steps; ++i) {
        // Both ends are sampled: from 0.6 to 0.97 gives 41 points, 0.00925 radii apart.
        const double d = radius * (from + (to - from) * i / steps);
        const int x = int(std::lround(centre.x() + d * std::cos(angle)));
        // Image rows grow downwards, hence the minus.
        const int y = int(std::lround(centre.y() - d * std::sin(angle)));
        bool hit = false;
        for (int dy = -1; dy <= 1 && !hit; ++dy)
            for (int dx = -1; dx <= 1 && !hit; ++dx)
                hit = dark(page, x + dx, y + dy);
        hits += hit;
    }
    return double(hits) / (steps + 1);
}

} // namespace pdfpage
