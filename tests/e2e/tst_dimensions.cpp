#include "screencolour.h"
#include "testregistry.h"
#include "xsession.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace {

const QColor yellow(255, 255, 0), green(128, 255, 128), white(255, 255, 255);

} // namespace

// The lesson's conclusion as a teacher shows it: 250 sectors on a 1920 × 1080 screen at the fit,
// "寸法を表示(&D)" from the keyboard, the move to its end; the band is named above, beside and
// below.
class DimensionsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void namedBandOnAFittedScreen()
    {
        XSession x({ QSize(1920, 1080), true, 0 });
        START_X_SESSION(x);
        QProcess program;
        const auto ended = qScopeGuard([&] { XSession::end(program); });
        const QString id = x.startMainWindow(program, SANSU_EXECUTABLE, x.fittedEnvironment());
        QVERIFY2(!id.isEmpty(), "the main window did not appear");
        const QRect window = x.windowGeometry(id);

        // N = 250, the fast end of the speed bar, the dimensions on, then "スタート".
        x.run("xdotool", { "key", "--clearmodifiers", "End", "Tab", "Home", "alt+f", "d", "Tab", "space" });
        QImage shot;
        QRect band;
        QVERIFY2(XSession::waitFor(
                     [&] {
                         const QImage before = shot;
                         shot = x.screenshot();
                         band = startCircleOnScreen(shot, window, window.width());
                         // Ended: the circle's place (left of the row) is empty again.
                         return shot == before && band.width() > 600 && band.left() > window.left() + 400;
                     },
                     120000),
            "the move did not end");
        const QString saved = QStringLiteral(SANSU_BINARY_DIR) + "/tests/e2e/dimensions-250-1920x1080.png";
        shot.save(saved);
        qInfo("the screen: %s", qPrintable(saved));

        // The length named above the band, the height beside its left end, the formula below.
        const int h = band.height();
        QVERIFY2(countColour(shot, QRect(band.left(), band.top() - h / 2, band.width(), h / 2 - 2), yellow) > 500,
            "no yellow mark, arrow and 円周の半分 above the band");
        QVERIFY2(countColour(shot, QRect(band.left() - h, band.top(), h - 2, h), green) > 300,
            "no green arrow and 半径 left of the band");
        QVERIFY2(countColour(shot, QRect(window.left(), band.bottom() + 4, window.width(), h / 2), white) > 500,
            "no formula below the band");
    }
};

SANSU_TEST(DimensionsScreenTest)
#include "tst_dimensions.moc"
