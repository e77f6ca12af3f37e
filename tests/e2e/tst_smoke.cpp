#include "screencolour.h"
#include "testregistry.h"
#include "xsession.h"

#include <QProcess>
#include <QTest>

#include <cmath>

namespace {
const QString mainTitle = "算数「図解」　byR.Hollin";
} // namespace

// The program in a real X server: the maximised main window with the divided circle.
class SmokeTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    QProcess program;

private slots:
    void initTestCase() { START_X_SESSION(x); }

    void cleanupTestCase()
    {
        XSession::end(program);
        x.stop();
    }

    void mainWindowShowsTheCircle()
    {
        const QString id = x.startMainWindow(program, SANSU_EXECUTABLE);
        QVERIFY2(!id.isEmpty(), "the maximised main window did not appear");
        QVERIFY(x.property(id, "_NET_WM_STATE").contains("_NET_WM_STATE_MAXIMIZED_VERT"));
        QVERIFY(x.property(id, "_NET_WM_NAME").contains(mainTitle));
        const QRect window = x.windowGeometry(id);

        // Find the figure on the screen: the red and light-blue pixels of the three sectors.
        const QColor red(255, 0, 0), lightBlue(128, 128, 255);
        QImage shot;
        QRect figure;
        QVERIFY2(XSession::waitFor([&] {
            shot = x.screenshot();
            figure = startCircleOnScreen(shot, window);
            return figure.width() > 190;
        }),
            "no divided circle on the screen");
        const QString where = QString("figure %1,%2 %3x%4 in window %5,%6")
                                  .arg(figure.x())
                                  .arg(figure.y())
                                  .arg(figure.width())
                                  .arg(figure.height())
                                  .arg(window.x())
                                  .arg(window.y());
        // Radius 1500 twips = 100 pixels inside a black outline; centre 1800 twips = 120 pixels from the left.
        QVERIFY2(std::abs(figure.width() - 199) <= 2 && std::abs(figure.height() - 199) <= 2, qPrintable(where));
        const QPoint centre = figure.center();
        QVERIFY2(std::abs(centre.x() - window.x() - 120) <= 1, qPrintable(where));
        // Sector 0 (0..120 degrees) and sector 1 (120..240) red, sector 2 (240..360) light blue.
        auto at = [&](double degrees) {
            const double a = degrees * M_PI / 180;
            return shot.pixel(centre.x() + int(60 * std::cos(a)), centre.y() - int(60 * std::sin(a)));
        };
        QVERIFY2(nearColour(at(60), red), qPrintable(where));
        QVERIFY2(nearColour(at(180), red), qPrintable(where));
        QVERIFY2(nearColour(at(300), lightBlue), qPrintable(where));
    }
};

SANSU_TEST(SmokeTest)
#include "tst_smoke.moc"
