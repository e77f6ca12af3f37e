#include "testregistry.h"
#include "xsession.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

namespace {
const QString mainTitle = "算数「図解」　byR.Hollin";

// Reads the comma-separated values after the first equals sign of a printed property. Base 0 lets
// hexadecimal and decimal mix: "= 0x3, 24" gives 3 and 24. Text without an equals sign gives an
// empty list, and a value that is no number gives 0.
QList<int> numbers(const QString& property)
{
    QList<int> result;
    const QString values = property.section('=', 1);
    for (const QString& v : values.split(',', Qt::SkipEmptyParts))
        result << v.trimmed().toInt(nullptr, 0);
    return result;
}
} // namespace

// The information windows in a real X server, opened from the main window's menu with keys.
class InfoWindowsX11Test : public QObject {
    Q_OBJECT

private:
    XSession x;
    QProcess program;
    QString mainId;

    // Sends the keys one call at a time to the activated main window and returns the id of the
    // window with exactly this caption. The caption goes into a regular expression unescaped, so
    // it must hold no special characters. If the wait runs out, the last id found is returned,
    // empty when no window matched.
    QString openWith(const QStringList& keys, const QString& caption)
    {
        x.run("xdotool", { "windowactivate", "--sync", mainId });
        for (const QString& key : keys)
            x.run("xdotool", { "key", "--clearmodifiers", key });
        QString id;
        // The frame extents must be there too: without them outer() would take every margin as 0
        // and give the client area alone.
        XSession::waitFor([&] {
            id = x.findWindows("^" + caption + "$").value(0);
            return !id.isEmpty() && !x.property(id, "_NET_FRAME_EXTENTS").contains("not found");
        });
        return id;
    }

    // The window's outer rectangle: its client area with the frame the window manager put around it.
    QRect outer(const QString& id) const
    {
        const QList<int> frame = numbers(x.property(id, "_NET_FRAME_EXTENTS")); // left, right, top, bottom
        return x.windowGeometry(id).adjusted(-frame.value(0), -frame.value(2), frame.value(1), frame.value(3));
    }

    // The main window must still be found, so the end of the whole program does not pass for a
    // closed window. A failure here returns only from this helper, which is why the cases call it
    // last.
    void closeAndWait(const QString& id)
    {
        // As a person closes it through the window menu.
        x.run("wmctrl", { "-i", "-c", id });
        QVERIFY2(
            XSession::waitFor([&] { return !x.findWindows(mainTitle).isEmpty() && !x.findWindows(".").contains(id); }),
            "the window did not close");
    }

private slots:
    void initTestCase()
    {
        START_X_SESSION(x);
        mainId = x.startMainWindow(program, SANSU_EXECUTABLE);
        QVERIFY2(!mainId.isEmpty(), "the maximised main window did not appear");
    }

    void cleanupTestCase()
    {
        // The program goes first, while the display it is drawing on still exists.
        XSession::end(program);
        x.stop();
    }

    void windows_data()
    {
        // Each entry of keys is one key press; twipsRect is the place of the window with its
        // frame, at 15 twips to the pixel.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twipsRect");
        QTest::addColumn<bool>("fixedSize");
        QTest::newRow("注意") << QStringList { "alt+h", "a" } << "注意" << QRect(390, 1545, 6420, 1650) << true;
        QTest::newRow("目的, Ctrl+M") << QStringList { "ctrl+m" } << "このプログラムの目的"
                                      << QRect(735, 1605, 5265, 2880) << false;
        QTest::newRow("ﾌﾟﾛｸﾞﾗﾑについて") << QStringList { "alt+h", "v" } << "プログラムについて"
                                         << QRect(405, 615, 6210, 2940) << false;
        QTest::newRow("色の変更") << QStringList { "alt+c" } << "オプション" << QRect(825, 1305, 7005, 4770) << false;
        QTest::newRow("元図印刷") << QStringList { "alt+f", "Right", "Right", "Return" } << "元図印刷"
                                  << QRect(1095, 1485, 4380, 1710) << false;
    }

    void windows()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, caption);
        QFETCH(QRect, twipsRect);
        QFETCH(bool, fixedSize);
        const QString id = openWith(keys, caption);
        QVERIFY2(!id.isEmpty(), "the window did not open");
        const QRect expected(twipsRect.x() / 15, twipsRect.y() / 15, twipsRect.width() / 15, twipsRect.height() / 15);
        // The window manager may place a window after framing it.
        XSession::waitFor([&] { return outer(id) == expected; });
        QCOMPARE(outer(id), expected);
        QVERIFY(x.property(id, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"));
        QVERIFY(x.property(id, "WM_TRANSIENT_FOR").contains(QString::number(mainId.toULongLong(), 16)));
        // Motif hints: functions without minimise (8) and maximise (16); decorations without their buttons.
        const QList<int> motif = numbers(x.property(id, "_MOTIF_WM_HINTS"));
        QVERIFY(motif.size() >= 3);
        QCOMPARE(motif.at(1) & (8 | 16), 0);
        QCOMPARE(motif.at(2) & (32 | 64), 0);
        const QString hints = x.property(id, "WM_NORMAL_HINTS");
        const QString minimum = QRegularExpression("minimum size: (\\d+ by \\d+)").match(hints).captured(1);
        const QString maximum = QRegularExpression("maximum size: (\\d+ by \\d+)").match(hints).captured(1);
        QCOMPARE(!minimum.isEmpty() && minimum == maximum, fixedSize);
        closeAndWait(id);
    }

    void pictureButtonFollowsTheMouse()
    {
        const QString id = openWith({ "alt+h", "v" }, "プログラムについて");
        QVERIFY2(!id.isEmpty(), "the window did not open");
        const QRect client = x.windowGeometry(id);
        // UPbutton at 4920, 1800 twips; the bevel's upper-left edge is light when raised.
        const QPoint face = client.topLeft() + QPoint(328, 120);
        // Two pixels in from the left and ten down lies on the left bevel, away from the corner.
        const QPoint edge = face + QPoint(2, 10);
        auto edgeIs = [&](int grey) {
            return XSession::waitFor([&] {
                const QColor c(x.screenshot().pixel(edge));
                return c.red() == grey && c.green() == grey && c.blue() == grey;
            });
        };
        QVERIFY2(edgeIs(255), "the raised face is not showing");
        // The pointer goes to the middle of the face; the press and the release are separate calls
        // so that the pressed face can be seen between them.
        x.run("xdotool", { "mousemove", QString::number(face.x() + 16), QString::number(face.y() + 16) });
        x.run("xdotool", { "mousedown", "3" });
        QVERIFY2(edgeIs(128), "pressing did not show the pressed face");
        x.run("xdotool", { "mouseup", "3" });
        // Releasing opens the notes on the program (blank title) maximised over this window.
        QString about;
        QVERIFY2(XSession::waitFor([&] {
            about = x.findWindows("^ $").value(0);
            return !about.isEmpty() && x.property(about, "_NET_WM_STATE").contains("MAXIMIZED_HORZ");
        }),
            "releasing did not open the notes on the program");
        // The notes belong to this window, not to the main window.
        QVERIFY(x.property(about, "WM_TRANSIENT_FOR").contains(QString::number(id.toULongLong(), 16)));
        // Its "ｷｬﾝｾﾙ" at 8040, 120, 1215, 375 twips brings this window back.
        const QPoint cancel = x.windowGeometry(about).topLeft() + QPoint((8040 + 1215 / 2) / 15, (120 + 375 / 2) / 15);
        x.run("xdotool", { "mousemove", QString::number(cancel.x()), QString::number(cancel.y()), "click", "1" });
        QVERIFY2(XSession::waitFor([&] { return !x.findWindows(".").contains(about); }), "the notes did not close");
        QVERIFY2(edgeIs(255), "releasing did not bring the raised face back");
        // The texture fills the client area from its top-left corner.
        const QColor paper(x.screenshot().pixel(client.topLeft() + QPoint(3, 3)));
        QVERIFY(paper.blue() > paper.green() && paper.green() > paper.red());
        closeAndWait(id);
    }
};

// The about window on a projector at zoom 2.25: its picture button is drawn at the screen's
// pixels, in its own colours, changing colour at many more columns than the 31 of an enlarged
// 32-pixel bitmap.
class ZoomedPictureButtonTest : public QObject {
    Q_OBJECT

private slots:
    void faceIsDrawnAtTheScreenPixels()
    {
        XSession x({ QSize(1920, 1080), true, 0 });
        START_X_SESSION(x);
        QProcess program;
        const auto ended = qScopeGuard([&] { XSession::end(program); });
        const QString mainId = x.startMainWindow(program, SANSU_EXECUTABLE, {}, { "--scale=2.25" });
        QVERIFY2(!mainId.isEmpty(), "the main window did not appear");
        x.run("xdotool", { "windowactivate", "--sync", mainId });
        x.run("xdotool", { "key", "--clearmodifiers", "alt+h" });
        x.run("xdotool", { "key", "--clearmodifiers", "v" });
        QString id;
        QVERIFY2(XSession::waitFor([&] {
            id = x.findWindows("^プログラムについて$").value(0);
            return !id.isEmpty();
        }),
            "the window did not open");
        // UPbutton at 4920, 1800 twips: 328, 120 design pixels, 738, 270 on the screen.
        QRect face;
        QImage shot;
        QVERIFY2(XSession::waitFor([&] {
            face = QRect(x.windowGeometry(id).topLeft() + QPoint(738, 270), QSize(72, 72));
            shot = x.screenshot();
            return QColor(shot.pixel(face.topLeft() + QPoint(36, 3))) == QColor(255, 255, 255);
        }),
            "the raised face is not showing");
        // Only the face's own colours: an enlarged bitmap, smoothed, would blend them at its edges.
        const QSet<QRgb> own = { qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(192, 192, 192),
            qRgb(255, 0, 0), qRgb(128, 128, 255) };
        QSet<int> columns;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x) {
                QVERIFY2(own.contains(shot.pixel(x, y) | 0xFF000000u), qPrintable(QString("%1,%2").arg(x).arg(y)));
                if (x < face.right() && shot.pixel(x, y) != shot.pixel(x + 1, y))
                    columns << x;
            }
        QVERIFY2(columns.size() > 40, qPrintable(QString("%1 columns").arg(columns.size())));
    }
};

SANSU_TEST(InfoWindowsX11Test)
SANSU_TEST(ZoomedPictureButtonTest)
#include "tst_infowindows_x11.moc"
