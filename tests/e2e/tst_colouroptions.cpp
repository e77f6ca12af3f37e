#include "screencolour.h"
#include "testregistry.h"
#include "xsession.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {
const QString mainTitle = "算数「図解」　byR.Hollin";
const QString dialogTitle = "^オプション$";
const QString pickerTitle = "^色を選択$";
const QColor picked(0x12, 0xab, 0x34);

// A point of a dialog's client area given in twips, on the screen.
QPoint onScreen(const QRect& client, int x, int y)
{
    return client.topLeft() + QPoint(x / 15, y / 15);
}
} // namespace

// The colour options in a real X server: opened from the menu bar with Alt+C, a colour typed
// into Qt's colour picker, "ＯＫ", and the figure on the board in the new colour.
class ColourOptionsEndToEndTest : public QObject {
    Q_OBJECT

private:
    XSession x;
    QProcess program;

    QString activeWindow() const { return QString::fromUtf8(x.run("xdotool", { "getactivewindow" })).trimmed(); }

    bool waitForActive(const QString& titlePattern, QString* id)
    {
        return XSession::waitFor([&] {
            *id = x.findWindows(titlePattern).value(0);
            return !id->isEmpty() && activeWindow() == *id;
        });
    }

    void key(const QStringList& keys) { x.run("xdotool", QStringList { "key", "--clearmodifiers" } + keys); }

private slots:
    void initTestCase() { START_X_SESSION(x); }

    void cleanupTestCase()
    {
        XSession::end(program);
        x.stop();
    }

    void pickedColourFillsTheUpperHalf()
    {
        QString main = x.startMainWindow(program, SANSU_EXECUTABLE);
        QVERIFY2(!main.isEmpty(), "the maximised main window did not appear");
        x.run("xdotool", { "windowactivate", "--sync", main });
        QVERIFY2(waitForActive(mainTitle, &main), "the main window is not active");

        key({ "alt+c" });
        QString dialog;
        QVERIFY2(waitForActive(dialogTitle, &dialog), "Alt+C did not open the colour options");
        QVERIFY(x.property(dialog, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"));
        // Outer rectangle 825, 1305, 7005 × 4770 twips: the client plus the window manager's frame
        // (which may place the window after framing it).
        QRect client;
        QRect outer;
        XSession::waitFor([&] {
            client = x.windowGeometry(dialog);
            const QRegularExpressionMatch extents = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)")
                                                        .match(x.property(dialog, "_NET_FRAME_EXTENTS"));
            outer = QRect();
            if (extents.hasMatch())
                outer = client.adjusted(-extents.captured(1).toInt(), -extents.captured(3).toInt(),
                    extents.captured(2).toInt(), extents.captured(4).toInt());
            return outer == QRect(55, 87, 467, 318);
        });
        QCOMPARE(outer, QRect(55, 87, 467, 318));

        // "ＯＫ" has the focus; two Tabs reach the upper "中ぬり".
        key({ "Tab", "Tab", "space" });
        QString picker;
        QVERIFY2(waitForActive(pickerTitle, &picker), "the colour picker did not open");
        key({ "alt+h", "ctrl+a" });
        x.run("xdotool", { "type", picked.name() });
        key({ "Return" });
        QVERIFY2(waitForActive(dialogTitle, &dialog), "the colour picker did not close");
        QVERIFY(x.findWindows(pickerTitle).isEmpty());

        // Both swatches of the upper fill (Label8, Label2 inside Frame1 at 360, 1680) show the pick.
        const QPoint label8 = onScreen(client, 360 + 1680 + 540, 1680 + 1200 + 120);
        const QPoint label2 = onScreen(client, 360 + 3240 + 360, 1680 + 720 + 120);
        QImage shot;
        QVERIFY2(XSession::waitFor([&] {
            shot = x.screenshot();
            return nearColour(shot.pixel(label8), picked) && nearColour(shot.pixel(label2), picked);
        }),
            "the swatches do not show the picked colour");

        const QPoint ok = onScreen(client, 5760 + 480, 480 + 300);
        x.run("xdotool", { "mousemove", QString::number(ok.x()), QString::number(ok.y()), "click", "1" });
        QVERIFY2(XSession::waitFor([&] { return x.findWindows(dialogTitle).isEmpty(); }), "ＯＫ did not close");

        // The board shows the figure again: the upper half in the picked colour, the lower one light blue.
        const QRect window = x.windowGeometry(main);
        const QColor lightBlue(128, 128, 255);
        QRect figure;
        QVERIFY2(XSession::waitFor([&] {
            shot = x.screenshot();
            figure = QRect();
            for (int py = window.top(); py < window.bottom() && py < shot.height(); ++py)
                for (int px = window.left(); px < window.left() + 400 && px < shot.width(); ++px) {
                    const QRgb p = shot.pixel(px, py);
                    if (nearColour(p, picked) || nearColour(p, lightBlue))
                        figure |= QRect(px, py, 1, 1);
                }
            return figure.width() > 190 && figure.height() > 190;
        }),
            "no divided circle in the picked colour");
        const QPoint centre = figure.center();
        auto at = [&](double degrees) {
            const double a = degrees * M_PI / 180;
            return shot.pixel(centre.x() + int(60 * std::cos(a)), centre.y() - int(60 * std::sin(a)));
        };
        QVERIFY(nearColour(at(60), picked));
        QVERIFY(nearColour(at(180), picked));
        QVERIFY(nearColour(at(300), lightBlue));
    }
};

SANSU_TEST(ColourOptionsEndToEndTest)
#include "tst_colouroptions.moc"
