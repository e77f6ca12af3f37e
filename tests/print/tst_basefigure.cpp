/*
 * The base figure is checked at two levels: as recorded drawing calls, compared with the screen's
 * own walk of the circle, and as a printed PDF measured in pixels. Settings go through
 * printBaseFigure into a temporary file, which pdfpage counts and renders. A failure on that path
 * arrives as a null image, so the tests check for null before they measure. Expected positions are
 * in twips and are turned into millimetres for the page.
 */
#include "figure/figuresettings.h"
#include "figure/sectors.h"
#include "print/basefigure.h"

#include "pdffiletarget.h"
#include "pdfpage.h"
#include "recordingsurface.h"
#include "testregistry.h"

#include <QPageLayout>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

// Lets QFETCH and the data columns carry the lists of angles.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// 1440 twips to the inch make about 56.69 to the millimetre, so 1000 twips are 17.64 mm.
constexpr double twipsPerMm = 1440 / 25.4;

FigureSettings startSettings(int n)
{
    FigureSettings s;
    s.assignStartValues();
    s.setSectorCount(std::int16_t(n));
    s.SetColors();
    return s;
}

// The printed page of these settings, rendered; fails the test when anything on the way fails.
QImage printed(const FigureSettings& settings)
{
    QTemporaryDir dir;
    PdfFileTarget target(dir.filePath("page.pdf"));
    // A PrintFailure tests true when it holds a reason, even an empty one, so a failed print ends
    // here before pdfinfo runs. A count of -1 ends here too.
    if (printBaseFigure(settings, target) || pdfpage::pageCount(target.path) != 1)
        return {};
    // The image is in memory before the temporary directory and its PDF are removed on return.
    return pdfpage::render(target.path);
}

} // namespace

// The base figure on the page: the walk of the divided circle, and the printed page itself.
class BaseFigureTest : public QObject {
    Q_OBJECT

private slots:
    void walksTheDividedCircleInBlack_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("N=3 odd") << 3;
        QTest::newRow("N=4 even") << 4;
        QTest::newRow("N=250") << 250;
    }

    void walksTheDividedCircleInBlack()
    {
        QFETCH(int, n);
        FigureSettings s = startSettings(n);
        // Set after SetColors so that they stay, and not black, so that the Black outlines
        // expected below can't come from these settings.
        s.UpperLine = 0x0000FF;
        s.LowerLine = 0x00FF00;
        RecordingSurface screen, page;
        DrawDividedCircle(screen, s);
        drawBaseFigure(page, s);

        // Cleared white, outlines only, and no fill colour of its own.
        QCOMPARE(page.calls.at(0).kind, RecordingSurface::Kind::Clear);
        QCOMPARE(page.calls.at(1).kind, RecordingSurface::Kind::FillStyle);
        QCOMPARE(page.calls.at(1).style, FillStyle::Transparent);
        const auto pies = page.pies();
        // Clear and FillStyle plus one call for each pie, so nothing else was drawn. N=3 gives 4
        // pies and 6 calls.
        QCOMPARE(page.calls.size(), pies.size() + 2);
        const auto screenPies = screen.pies();
        QCOMPARE(pies.size(), screenPies.size());
        QCOMPARE(int(pies.size()), n + 1);
        for (size_t i = 0; i < pies.size(); ++i) {
            QCOMPARE(pies[i].x, 4000.0);
            QCOMPARE(pies[i].y, 3500.0);
            QCOMPARE(pies[i].radius, 3000.0);
            QCOMPARE(pies[i].outline, Black);
            QCOMPARE(pies[i].style, FillStyle::Transparent);
            // The same angles in the same order as on the screen, compared pie by pie.
            QCOMPARE(pies[i].start, screenPies[i].start);
            QCOMPARE(pies[i].end, screenPies[i].end);
        }
    }

    void pageHoldsTheCircle_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<std::vector<double>>("radii");
        QTest::addColumn<std::vector<double>>("between");
        // Lines crowd together near the centre, and darkAlong looks one pixel around each point,
        // so a probe between two close radii would touch them.
        QTest::addColumn<double>("from"); // how far out the radii are looked at, in radii

        // A third of a turn is 2.0944, so the later radii lie at 2.0944 - 0.001 and 4.1888 -
        // 0.001. The angles between are the sector middles, odd multiples of 1.0472.
        QTest::newRow("N=3") << 3 << std::vector<double> { 0.001, 2.0934, 4.1878 }
                             << std::vector<double> { 1.0472, 3.1416, 5.2360 } << 0.1;
        const float theta = startSettings(250).SectorAngle();
        std::vector<double> radii, between;
        // A sample around the circle: the first two radii, those near each quarter turn, and the
        // last. With 250 sectors of about 0.0251, i = 62 gives a radius near 1.557 and a middle
        // near 1.570.
        for (int i : { 0, 1, 62, 125, 187, 249 }) {
            radii.push_back(float(i) * theta - 0.001f);
            between.push_back((i + 0.5) * theta - 0.001);
        }
        // Neighbouring radii are 8 pixels apart from 0.6 radii outwards.
        QTest::newRow("N=250") << 250 << radii << between << 0.6;
    }

    void pageHoldsTheCircle()
    {
        QFETCH(int, n);
        QFETCH(std::vector<double>, radii);
        QFETCH(std::vector<double>, between);
        QFETCH(double, from);
        const QImage page = printed(startSettings(n));
        QVERIFY(!page.isNull());
        // A dark background would make darkBounds return the whole page instead of the circle.
        QCOMPARE(page.pixel(page.width() - 1, page.height() - 1), qRgb(255, 255, 255));

        const QRect circle = pdfpage::darkBounds(page);
        const QString where = QString("dark pixels %1,%2 %3x%4")
                                  .arg(circle.x())
                                  .arg(circle.y())
                                  .arg(circle.width())
                                  .arg(circle.height());
        // The diameter is 6000 twips, 105.83 mm or about 1058 pixels; the tolerance of 0.5 mm is 5
        // pixels.
        QVERIFY2(std::abs(circle.width() / pdfpage::pixelsPerMm - 105.8) <= 0.5, qPrintable(where));
        QVERIFY2(std::abs(circle.height() / pdfpage::pixelsPerMm - 105.8) <= 0.5, qPrintable(where));
        // Laid out from the top left of the printable area: x from 1000, y from 500 twips.
        QPrinter printer(QPrinter::HighResolution);
        // The margins are read from a fresh default printer, so the expected position follows its
        // page layout rather than fixed numbers.
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        QVERIFY2(std::abs(circle.left() / pdfpage::pixelsPerMm - (printable.left() + 1000 / twipsPerMm)) <= 0.5,
            qPrintable(where));
        QVERIFY2(std::abs(circle.top() / pdfpage::pixelsPerMm - (printable.top() + 500 / twipsPerMm)) <= 0.5,
            qPrintable(where));

        // Converted to QRectF first, because QRect::center() rounds to whole pixels.
        const QPointF centre = QRectF(circle).center();
        const double r = circle.width() / 2.0;
        // Stops at 0.97 because the outline itself is dark at every angle. With a radius near 529
        // pixels that leaves about 16 pixels.
        for (double a : radii)
            QVERIFY2(pdfpage::darkAlong(page, centre, r, a, from, 0.97) == 1.0,
                qPrintable(QString("no radius at %1").arg(a)));
        for (double a : between)
            QVERIFY2(
                pdfpage::darkAlong(page, centre, r, a, from, 0.97) == 0.0, qPrintable(QString("dark at %1").arg(a)));
    }

    void screenColoursChangeNothing_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("chosenChanged");
        QTest::newRow("N=3 chosen colours changed") << 3 << true;
        QTest::newRow("N=150 outlines only on the screen") << 150 << false;
        QTest::newRow("N=150 chosen colours changed") << 150 << true;
    }

    void screenColoursChangeNothing()
    {
        QFETCH(int, n);
        QFETCH(bool, chosenChanged);
        FigureSettings plain;
        plain.assignStartValues();
        plain.setSectorCount(std::int16_t(n));
        plain.UpperLine = plain.LowerLine = plain.UpperFill = plain.LowerFill = Black;
        FigureSettings coloured = startSettings(n);
        if (chosenChanged) {
            coloured.ChosenUpperLine = 0x00FFFF;
            coloured.ChosenLowerLine = 0xFF00FF;
            coloured.ChosenUpperFill = 0x00FF00;
            coloured.ChosenLowerFill = 0x808000;
            coloured.SetColors();
        }
        // The two settings must differ in the colours set for the screen, or equal pages would
        // prove nothing.
        QVERIFY(coloured.UpperFill != plain.UpperFill || coloured.UpperLine != plain.UpperLine);
        const QImage reference = printed(plain);
        QVERIFY(!reference.isNull());
        // Two blank pages would also be equal; this asks for a figure more than 100 mm wide.
        QVERIFY(pdfpage::darkBounds(reference).width() > 1000);
        // Compared pixel for pixel. A failed second print gives a null image, which differs from
        // the reference.
        QCOMPARE(printed(coloured), reference);
    }
};

SANSU_TEST(BaseFigureTest)
#include "tst_basefigure.moc"
