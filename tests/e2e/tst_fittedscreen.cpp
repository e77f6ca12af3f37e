#include "screencolour.h"
#include "testregistry.h"
#include "xsession.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {
const QColor red(255, 0, 0), lightBlue(128, 128, 255), white(255, 255, 255);

// The band of red and light-blue sectors anywhere in the window (no control has those colours).
QRect bandOnScreen(const QImage& shot, const QRect& window)
{
    return startCircleOnScreen(shot, window, window.width());
}

bool allBlack(const QImage& shot, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return true;
}
} // namespace

// The program started as a teacher starts it, without --scale, on screens of every shape: the design
// is enlarged to fit the screen's work area, with and without a window manager.
class FittedScreenTest : public QObject {
    Q_OBJECT

private slots:
    void lessonFillsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<int>("dpi");
        // Screen pixels per design pixel (zoom × device ratio), the circle's diameter and a line's width.
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("line");
        QTest::newRow("1366×768, zoom 1.5") << QSize(1366, 768) << true << 0 << 1.5 << 300 << 2;
        QTest::newRow("1920×1080, zoom 2.25") << QSize(1920, 1080) << true << 0 << 2.25 << 450 << 2;
        QTest::newRow("3840×2160 at ratio 2, zoom 2.25") << QSize(3840, 2160) << true << 192 << 4.5 << 900 << 5;
        QTest::newRow("768×1024, zoom 1") << QSize(768, 1024) << true << 0 << 1.0 << 200 << 1;
        QTest::newRow("844×390, zoom 1") << QSize(844, 390) << true << 0 << 1.0 << 200 << 1;
        QTest::newRow("1024×768 bare, zoom 1.5") << QSize(1024, 768) << false << 0 << 1.5 << 300 << 2;
        QTest::newRow("1920×1080 bare, zoom 2.25") << QSize(1920, 1080) << false << 0 << 2.25 << 450 << 2;
    }

    void lessonFillsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, windowManager);
        QFETCH(int, dpi);
        QFETCH(double, scale);
        QFETCH(int, diameter);
        QFETCH(int, line);

        XSession x({ screen, windowManager, dpi });
        START_X_SESSION(x);
        QProcess program;
        const auto ended = qScopeGuard([&] { XSession::end(program); });
        const QString id = x.startMainWindow(program, SANSU_EXECUTABLE, x.fittedEnvironment());
        QVERIFY2(!id.isEmpty(), "the main window did not appear");

        // The whole window, its frame included, covers the screen and no more.
        QRect window;
        QRect outer;
        QVERIFY2(XSession::waitFor([&] {
            window = x.windowGeometry(id);
            const QStringList frame = x.property(id, "_NET_FRAME_EXTENTS").section('=', 1).split(',');
            outer = frame.size() == 4
                ? window.adjusted(-frame[0].toInt(), -frame[2].toInt(), frame[1].toInt(), frame[3].toInt())
                : window;
            return outer == QRect(QPoint(0, 0), screen);
        }),
            qPrintable(QString("the window's outer rectangle is %1,%2 %3×%4")
                           .arg(outer.x())
                           .arg(outer.y())
                           .arg(outer.width())
                           .arg(outer.height())));

        // The start circle (N = 3); then N = 4 has a radius along 9 o'clock, between the red upper
        // and the light-blue lower half.
        QImage shot;
        QRect circle;
        x.run("xdotool", { "key", "--clearmodifiers", "Right" });
        auto column = [&](int dy) {
            return QColor(shot.pixel(circle.center().x() - circle.width() / 4, circle.center().y() + dy));
        };
        const int reach = int(6 * scale);
        QVERIFY2(XSession::waitFor([&] {
            shot = x.screenshot();
            circle = startCircleOnScreen(shot, window, window.width() / 2);
            return std::abs(circle.width() - diameter) <= 2 * scale && nearColour(column(-reach), red)
                && nearColour(column(reach), lightBlue);
        }),
            qPrintable(QString("no circle of four sectors %1 pixels wide (found %2×%3)")
                           .arg(diameter)
                           .arg(circle.width())
                           .arg(circle.height())));
        QVERIFY(std::abs(circle.height() - diameter) <= 2 * scale);
        int black = 0;
        for (int dy = -reach; dy <= reach; ++dy)
            black += column(dy) == QColor(Qt::black);
        QCOMPARE(black, line);

        // N = 250 at the fast end of the speed bar ("はやい"), then "スタート": the band ends whole.
        x.run("xdotool", { "key", "--clearmodifiers", "End", "Tab", "Home", "Tab", "space" });
        QRect band;
        QVERIFY2(XSession::waitFor(
                     [&] {
                         const QImage before = shot;
                         shot = x.screenshot();
                         band = bandOnScreen(shot, window);
                         return shot == before && allBlack(shot, circle);
                     },
                     120000),
            "the move did not end with the circle's place black");
        // At the design's size the band is 316 × 103 pixels.
        QVERIFY2(
            std::abs(band.width() - 316 * scale) <= 3 * scale && std::abs(band.height() - 103 * scale) <= 3 * scale,
            qPrintable(QString("the band is %1×%2 at %3,%4")
                           .arg(band.width())
                           .arg(band.height())
                           .arg(band.x())
                           .arg(band.y())));
        QVERIFY(window.contains(band));

        // Chalk follows the pointer: pressed on the empty board below the band, then moved by hand.
        const QPoint from(window.left() + window.width() * 3 / 4, (band.bottom() + window.bottom()) / 2);
        auto moveTo = [&](QPoint p) {
            x.run("xdotool", { "mousemove", QString::number(p.x()), QString::number(p.y()) });
        };
        moveTo(from);
        x.run("xdotool", { "mousedown", "1" });
        for (const QPoint& p : { from + QPoint(int(20 * scale), 0), from + QPoint(int(40 * scale), int(10 * scale)) }) {
            moveTo(p);
            QVERIFY2(XSession::waitFor([&] { return x.screenshot().pixelColor(p) == white; }),
                qPrintable(QString("no chalk under the pointer at %1,%2").arg(p.x()).arg(p.y())));
        }
        x.run("xdotool", { "mouseup", "1" });
    }
};

SANSU_TEST(FittedScreenTest)
#include "tst_fittedscreen.moc"
