#include "resources/kaihatupictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pictures {

namespace {

// A fixed xorshift generator, so the texture is the same on every run and every platform.
class Random {
public:
    explicit Random(std::uint32_t seed)
        : state(seed)
    {
    }
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 4294967296.0;
    }

private:
    std::uint32_t state;
};

// A fold: near a straight crease the paper rises (or sinks) towards it, so each fold adds two
// flat facets meeting at the crease; further away it leaves the paper as it is.
struct Crease {
    double nx, ny, offset, reach, depth;
};

QVector<QRgb> bluePalette()
{
    QVector<QRgb> colours;
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        colours << qRgb(int(10 + 70 * t), int(30 + 120 * t), int(110 + 145 * t));
    }
    return colours;
}

// The emblem's outline: one pixel, drawn as whole device pixels on an enlarged face.
QPen outline(double ratio)
{
    QPen pen(QColor(0, 0, 0));
    if (ratio != 1) {
        pen.setCosmetic(true);
        pen.setWidthF(std::max(1.0, std::round(ratio)));
    }
    return pen;
}

QImage buttonFace(bool pressed, double ratio)
{
    QImage face(QSize(32, 32) * ratio, QImage::Format_RGB32);
    face.setDevicePixelRatio(ratio);
    face.fill(QColor(192, 192, 192));
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor light(255, 255, 255), shadow(128, 128, 128), black(0, 0, 0);
    // The edge and bevel are rows and columns of whole pixels, filled as rectangles so that an
    // enlarged face keeps them flush. Outer black edge, then two pixels of bevel: light from the
    // upper left when raised.
    p.fillRect(0, 0, 32, 1, black);
    p.fillRect(0, 0, 1, 32, black);
    p.fillRect(0, 31, 32, 1, black);
    p.fillRect(31, 0, 1, 32, black);
    const QColor upperLeft = pressed ? shadow : light;
    const QColor lowerRight = pressed ? light : shadow;
    for (int i = 1; i <= 2; ++i) {
        p.fillRect(i, i, 31 - 2 * i, 1, upperLeft);
        p.fillRect(i, i, 1, 31 - 2 * i, upperLeft);
        p.fillRect(i, 31 - i, 32 - 2 * i, 1, lowerRight);
        p.fillRect(31 - i, i, 1, 32 - 2 * i, lowerRight);
    }
    // The emblem: a circle of eight sectors, red above, light blue below, one sector drawn out;
    // pressed in, it sits one pixel lower and to the right.
    const int shift = pressed ? 1 : 0;
    const QRect disc(7 + shift, 8 + shift, 17, 17);
    p.setPen(outline(ratio));
    for (int k = 0; k < 8; ++k) {
        p.setBrush(k < 4 ? QColor(255, 0, 0) : QColor(128, 128, 255));
        const QRect where = k == 1 ? disc.translated(1, -2) : disc;
        p.drawPie(where, k * 45 * 16, 45 * 16);
    }
    p.end();
    QImage picture = face.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

QImage crumpledPaper()
{
    const int width = 418, height = 197;
    Random random(0x5A1B0C2Du);
    std::vector<Crease> creases;
    for (int k = 0; k < 48; ++k) {
        const double angle = random.next() * M_PI;
        const double x = random.next() * width, y = random.next() * height;
        const double nx = std::cos(angle), ny = std::sin(angle);
        const double reach = 20 + 100 * random.next();
        const double depth = (random.next() < 0.5 ? -1 : 1) * (0.04 + 0.12 * random.next());
        creases.push_back({ nx, ny, nx * x + ny * y, reach, depth });
    }
    // Light from the upper left; each facet is flat, so its slope alone gives its shade.
    const double lx = -0.6, ly = -0.6, lz = 0.53;
    QImage paper(width, height, QImage::Format_Indexed8);
    paper.setColorTable(bluePalette());
    for (int y = 0; y < height; ++y) {
        uchar* line = paper.scanLine(y);
        for (int x = 0; x < width; ++x) {
            double gx = 0, gy = 0;
            for (const Crease& c : creases) {
                const double distance = c.nx * x + c.ny * y - c.offset;
                if (std::abs(distance) >= c.reach)
                    continue;
                const double side = distance >= 0 ? 1 : -1;
                gx -= side * c.depth * c.nx;
                gy -= side * c.depth * c.ny;
            }
            const double length = std::sqrt(gx * gx + gy * gy + 1);
            const double shade = (-gx * lx - gy * ly + lz) / length;
            const double grain = (random.next() - 0.5) * 0.08;
            line[x] = uchar(std::clamp(int(std::lround((0.25 + 0.75 * shade + grain) * 255)), 0, 255));
        }
    }
    return paper;
}

QImage raisedButtonFace(double ratio)
{
    return buttonFace(false, ratio);
}

QImage pressedButtonFace(double ratio)
{
    return buttonFace(true, ratio);
}

} // namespace pictures
