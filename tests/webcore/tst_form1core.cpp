#include "testregistry.h"

#include <QTest>

#include <cmath>

// The page's zoom as the module gives it.
extern "C" {
double form1_zoom(double width, double height, double pinned);
}

class Form1CoreTest : public QObject {
    Q_OBJECT

private slots:
    // The address's ?scale=F as the page reads it (Number of the text: NaN when it is no number,
    // 0 when it is absent): a positive number pins the zoom, anything else fits the viewport.
    void zoomPinnedOrFitted_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("pinned");
        QTest::addColumn<double>("zoom");
        QTest::newRow("1920 x 1080, no scale") << 1920.0 << 1080.0 << 0.0 << 2.25;
        QTest::newRow("390 x 844, no scale") << 390.0 << 844.0 << 0.0 << 0.609375;
        QTest::newRow("1920 x 1080, scale=1") << 1920.0 << 1080.0 << 1.0 << 1.0;
        QTest::newRow("390 x 844, scale=1.5") << 390.0 << 844.0 << 1.5 << 1.5;
        QTest::newRow("1920 x 1080, scale=fit") << 1920.0 << 1080.0 << std::nan("") << 2.25;
        QTest::newRow("1920 x 1080, scale=-2") << 1920.0 << 1080.0 << -2.0 << 2.25;
    }
    void zoomPinnedOrFitted()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, pinned);
        QFETCH(double, zoom);
        QCOMPARE(form1_zoom(width, height, pinned), zoom);
    }
};

SANSU_TEST(Form1CoreTest)
#include "tst_form1core.moc"
