/*
 * Draws on an SvgSurface and compares the whole SVG text it returns. Each row holds a function
 * that draws and the text expected, built by svgWith() around the paths; picture() runs the
 * function on a new surface, so no figure or fill setting carries over. The comparison is exact,
 * so the order of attributes, the two decimals and the line ends count too. Angles run
 * counter-clockwise from the right while y grows downwards.
 */
#include "svgsurface.h"

#include "testregistry.h"

#include <QTest>

#include <functional>

namespace {

using Drawing = std::function<void(Surface&)>;

// Red is in the low byte: 0x00FFFF is written as #ffff00.
constexpr Colour yellow = 0x00FFFF;

QString svgWith(const QString& width, const QString& height, const QString& viewBox, const QString& paths)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height + "\" viewBox=\""
        + viewBox + "\" stroke-width=\"15.00\" stroke-linejoin=\"miter\">\n" + paths + "</svg>";
}

} // namespace

// The picture the browser prints, number by number: paths in twips, the size in points (20 twips
// each) reaching one line width beyond the farthest figure.
class SvgSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void picture_data()
    {
        QTest::addColumn<Drawing>("drawing");
        QTest::addColumn<QString>("svg");

        // From pi/2 to pi: the arc's middle at 3/4 pi, 424.26 twips left of and above the centre.
        QTest::newRow("closed quarter, filled")
            << Drawing([](Surface& s) {
                   // The size takes the full circle, though the quarter lies left of the centre:
                   // 1000 + 600 + 15 = 1615 twips, or 80.75 points, and 2000 + 600 + 15 = 2615, or
                   // 130.75.
                   s.setFillColour(yellow);
                   // A minus sign asks for the radius at that end. Both ends have one here, so the
                   // figure closes and is filled.
                   s.pie(1000, 2000, 600, Red, -1.5707964f, -3.1415927f);
               })
            << svgWith("80.75pt", "130.75pt", "0 0 1615.00 2615.00",
                   "<path d=\"M 1000.00 2000.00 L 1000.00 1400.00 A 600.00 600.00 0 0 0 575.74 1575.74 A 600.00 600.00 "
                   "0 0 "
                   "0 400.00 2000.00 L 1000.00 2000.00 Z\" stroke=\"#ff0000\" fill=\"#ffff00\"/>\n");
        // From 0.5 through 3.0 to 5.5 rad; only the end's radius, so open and never filled.
        QTest::newRow("open, one radius") << Drawing([](Surface& s) {
            s.setFillColour(yellow);
            // Split at the middle angle, each arc spans 2.5 rad, less than pi, so the large-arc
            // flag stays 0.
            s.pie(1000, 2000, 600, LightBlue, 0.5f, -5.5f);
        })
                                          << svgWith("80.75pt", "130.75pt", "0 0 1615.00 2615.00",
                                                 "<path d=\"M 1526.55 1712.34 A 600.00 600.00 0 0 0 406.00 1915.33 A "
                                                 "600.00 600.00 0 0 0 1425.20 2423.32 "
                                                 "L 1000.00 2000.00\" stroke=\"#8080ff\" fill=\"none\"/>\n");
        QTest::newRow("circle, transparent") << Drawing([](Surface& s) {
            s.setFillStyle(FillStyle::Transparent);
            // An SVG arc whose ends coincide is not drawn, so the circle is two halves, by way of
            // its left point at 150.
            s.circle(300, 450, 150, White);
        })
                                             << svgWith("23.25pt", "30.75pt", "0 0 465.00 615.00",
                                                    "<path d=\"M 450.00 450.00 A 150.00 150.00 0 0 0 150.00 450.00 A "
                                                    "150.00 150.00 0 0 0 450.00 450.00 Z\" "
                                                    "stroke=\"#ffffff\" fill=\"none\"/>\n");
        // The size is the farthest right and the farthest down of all figures, not of the last.
        QTest::newRow("two figures") << Drawing([](Surface& s) {
            s.setFillColour(Black);
            s.circle(300, 450, 150, White);
            // This circle sets the width, 1000 + 50 + 15 = 1065; the height stays with the first,
            // 450 + 150 + 15 = 615.
            s.circle(1000, 100, 50, Red);
        })
                                     << svgWith("53.25pt", "30.75pt", "0 0 1065.00 615.00",
                                            "<path d=\"M 450.00 450.00 A 150.00 150.00 0 0 0 150.00 450.00 A 150.00 "
                                            "150.00 0 0 0 450.00 450.00 Z\" "
                                            "stroke=\"#ffffff\" fill=\"#000000\"/>\n"
                                            "<path d=\"M 1050.00 100.00 A 50.00 50.00 0 0 0 950.00 100.00 A 50.00 "
                                            "50.00 0 0 0 1050.00 100.00 Z\" "
                                            "stroke=\"#ff0000\" fill=\"#000000\"/>\n");
        QTest::newRow("cleared") << Drawing([](Surface& s) {
            // This figure must leave no trace in the size either: it would reach 4015 twips. The
            // fill is black, as none was set.
            s.circle(3000, 3000, 1000, White);
            s.clear();
            s.circle(300, 450, 150, White);
        })
                                 << svgWith("23.25pt", "30.75pt", "0 0 465.00 615.00",
                                        "<path d=\"M 450.00 450.00 A 150.00 150.00 0 0 0 150.00 450.00 A 150.00 150.00 "
                                        "0 0 0 450.00 450.00 Z\" "
                                        "stroke=\"#ffffff\" fill=\"#000000\"/>\n");
    }

    void picture()
    {
        QFETCH(Drawing, drawing);
        QFETCH(QString, svg);
        SvgSurface page;
        drawing(page);
        QCOMPARE(QString::fromStdString(page.svg()), svg);
    }
};

SANSU_TEST(SvgSurfaceTest)
#include "tst_svgsurface.moc"
