#include "screencolour.h"
#include "testregistry.h"
#include "xsession.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {
// The arguments an action of the desktop entry gives the program ("Exec=sansu-zukai ARGUMENTS").
QStringList actionArguments(const QString& actionName)
{
    QFile entry(SANSU_SOURCE_DIR "/src/resources/sansu-zukai.desktop.in");
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(entry.readAll());
    const QRegularExpression action(
        "\\nName=" + QRegularExpression::escape(actionName) + "\\nExec=sansu-zukai (.*)\\n");
    return action.match(text).captured(1).split(' ', Qt::SkipEmptyParts);
}
} // namespace

// The program on a projector, started as the desktop entry's action "大きく表示（2 倍）" starts it.
class ProjectorTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    QProcess program;
    QString mainId;

private slots:
    void initTestCase()
    {
        START_X_SESSION(x);
        const QStringList arguments = actionArguments("大きく表示（2 倍）");
        QVERIFY(!arguments.isEmpty());
        // The session's QT_SCALE_FACTOR=1 stays: the command line wins over it.
        mainId = x.startMainWindow(program, SANSU_EXECUTABLE, x.environment(), arguments);
        QVERIFY2(!mainId.isEmpty(), "the maximised main window did not appear");
    }

    void cleanupTestCase()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        x.stop();
    }

    void desktopEntryOffersEnlargements_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("1") << "元の大きさで表示（1 倍）" << QStringList { "--scale=1" };
        QTest::newRow("2") << "大きく表示（2 倍）" << QStringList { "--scale=2" };
    }

    void desktopEntryOffersEnlargements()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, arguments);
        QCOMPARE(actionArguments(action), arguments);
    }

    // At 2× a radius is two screen pixels wide, and the move takes every sector out of the
    // circle without leaving a pixel behind.
    void linesAreTwoPixelsAndErasingLeavesNothing()
    {
        // The focus starts on the sector scroll bar: N = 4 has a radius along 9 o'clock.
        x.run("xdotool", { "key", "--clearmodifiers", "Right" });
        const QRect window = x.windowGeometry(mainId);
        QImage shot;
        QRect circle;
        const QColor red(255, 0, 0), lightBlue(128, 128, 255);
        auto column = [&](int dy) {
            return QColor(shot.pixel(circle.center().x() - circle.width() / 4, circle.center().y() + dy));
        };
        // The circle of radius 1500 twips is 200 logical, 400 screen pixels wide; its 9 o'clock
        // radius separates the red upper half from the light-blue lower one.
        QVERIFY2(XSession::waitFor([&] {
            shot = x.screenshot();
            circle = startCircleOnScreen(shot, window, 600);
            return circle.width() > 390 && circle.width() < 410 && nearColour(column(-6), red)
                && nearColour(column(6), lightBlue);
        }),
            "no circle of four sectors at twice the size");
        int line = 0;
        for (int dy = -6; dy <= 6; ++dy)
            line += column(dy) == QColor(Qt::black);
        QCOMPARE(line, 2);

        // "スタート" is two Tabs on; the move erases each sector from the circle.
        x.run("xdotool", { "key", "--clearmodifiers", "Tab", "Tab", "space" });
        QVERIFY2(XSession::waitFor(
                     [&] {
                         shot = x.screenshot();
                         for (int y = circle.top(); y <= circle.bottom(); ++y)
                             for (int px = circle.left(); px <= circle.right(); ++px)
                                 if ((shot.pixel(px, y) & 0xFFFFFF) != 0)
                                     return false;
                         return true;
                     },
                     120000),
            "the circle's place is not black after the move");
    }
};

SANSU_TEST(ProjectorTest)
#include "tst_projector.moc"
