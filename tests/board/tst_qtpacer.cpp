#include "testregistry.h"
#include "xsession.h"

#include <QProcess>
#include <QTest>

namespace {
bool isRed(QRgb p)
{
    return qRed(p) > 240 && qGreen(p) < 16 && qBlue(p) < 16;
}
} // namespace

// The Qt pacer in a real X server: frames reach the screen during a move, input given meanwhile
// waits for the move's end and then arrives in order, and the waiting costs little CPU time.
class QtPacerTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    QProcess probe;
    QStringList lines;

    void readLines() { lines += QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts); }
    bool saw(const QString& prefix)
    {
        probe.waitForReadyRead(50);
        readLines();
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); });
    }
    void xdotool(const QStringList& args)
    {
        int code = 0;
        x.run("xdotool", args, &code);
        QCOMPARE(code, 0);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(x.start(&error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        XSession::end(probe);
        x.stop();
    }

    void inputWaitsForTheMoveAndArrivesInOrder()
    {
        probe.setProcessEnvironment(x.environment());
        probe.start(PACER_PROBE, {});
        QVERIFY(probe.waitForStarted());
        QString id;
        QVERIFY2(XSession::waitFor([&] {
            const bool ready = saw("ready");
            id = x.findWindows("^pacerprobe$").value(0);
            return ready && !id.isEmpty();
        }),
            "the probe's window did not appear");
        xdotool({ "windowactivate", "--sync", id });
        const QRect window = x.windowGeometry(id);

        xdotool({ "key", "s" });
        QVERIFY(XSession::waitFor([&] { return saw("start"); }));
        xdotool({ "key", "a", "b" });
        xdotool({ "mousemove", "--window", id, "400", "350", "click", "1" });
        xdotool({ "key", "c" });

        // A frame away from the circle (right of x = 230 px) on the screen while the move runs.
        bool seenMidMove = false;
        QVERIFY(XSession::waitFor([&] {
            const QImage shot = x.screenshot();
            bool red = false;
            for (int py = window.top(); py < window.top() + 300 && !red; ++py)
                for (int px = window.left() + 230; px < window.left() + 690 && !red; ++px)
                    red = isRed(shot.pixel(px, py));
            if (saw("end"))
                return true;
            seenMidMove = red;
            return red;
        }));
        QVERIFY2(seenMidMove, "no frame of the move reached the screen before it ended");

        QVERIFY(XSession::waitFor([&] {
            saw("");
            return lines.size() >= 7;
        }));
        const QStringList expected { "ready", "start", "end", "key a", "key b", "click", "key c" };
        QCOMPARE(lines.mid(0, 2), expected.mid(0, 2));
        QVERIFY(lines.at(2).startsWith("end "));
        QCOMPARE(lines.mid(3), expected.mid(3));

        // Waiting is not spinning: the move used far less CPU time than wall time.
        const QStringList figures = lines.at(2).split(' ');
        const double wallMs = figures.at(1).toDouble(), cpuMs = figures.at(2).toDouble();
        QVERIFY2(wallMs > 0 && cpuMs < 0.5 * wallMs, qPrintable(lines.at(2)));
    }
};

SANSU_TEST(QtPacerTest)
#include "tst_qtpacer.moc"
