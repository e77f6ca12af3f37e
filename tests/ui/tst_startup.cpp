/*
 * Follows the program's start from the title screen to the maximised main window, and checks the
 * title picture pixel by pixel. init() builds a new StartUp for each test row and waits until its
 * title is on screen; cleanup() destroys it again. Most checks look at the title while its timer
 * is still running, and the last test lets the timer run out. The picture tests call the drawing
 * function directly and compare colour counts, while one further test compares what the title
 * really shows with that drawing.
 */
#include "app/form2.h"
#include "app/startup.h"
#include "mainwindow/form1.h"
#include "resources/titlepicture.h"

#include "designbox.h"
#include "screencolour.h"
#include "testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
const QColor green(0, 255, 0);
const QColor magenta(255, 0, 255);
const QColor blue(0, 0, 255);

} // namespace

// Start-up: the title screen with the start values, then the maximised main window.
class StartUpTest : public QObject {
    Q_OBJECT

private:
    // Owns the start-up under test. Each row gets a fresh one, so a title that has already given
    // way to the main window cannot affect the next row.
    std::unique_ptr<StartUp> startUp;

    // Asks StartUp each time instead of keeping a pointer, because the title is destroyed during
    // the start and the answer is then null.
    Form2* title() const { return startUp->titleScreen(); }

private slots:
    void init()
    {
        startUp = std::make_unique<StartUp>();
        // A failure here in init() makes Qt Test skip the test body, so the tests can use title()
        // without checking it again.
        QVERIFY(title());
        QVERIFY(QTest::qWaitForWindowExposed(title()));
    }

    void cleanup() { startUp.reset(); }

    void settingsHoldTheStartValues()
    {
        const FigureSettings& s = startUp->settings();
        QCOMPARE(s.SectorCount(), 3);
        QCOMPARE(s.PiValue, 3.14159f);
        // The full circle divided by the three start sectors, about 2.0944, worked out in float
        // with the same shortened pi as PiValue.
        QCOMPARE(s.SectorAngle(), 2.0f * 3.14159f / 3.0f);
        QCOMPARE(s.CenterX, 1800);
        QCOMPARE(s.CenterY, 3500);
        QCOMPARE(s.Radius, 1500);
        QCOMPARE(s.UpperLine, 0u);
        QCOMPARE(s.LowerLine, 0u);
        QCOMPARE(s.UpperFill, 255u);
        QCOMPARE(s.LowerFill, 0xFF8080u);
        // The Chosen colours begin equal to the four colours above them.
        QCOMPARE(s.ChosenUpperLine, 0u);
        QCOMPARE(s.ChosenLowerLine, 0u);
        QCOMPARE(s.ChosenUpperFill, 255u);
        QCOMPARE(s.ChosenLowerFill, 0xFF8080u);
        QCOMPARE(s.DelayCount, 10000);
        // The settings are complete while the title is still showing, before a main window exists.
        QVERIFY(!startUp->mainWindow());
    }

    void titleWindow()
    {
        Form2* w = title();
        QCOMPARE(w->objectName(), QString("Form2"));
        QVERIFY(w->isWindow());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->geometry(), QRect(59, 92, 469, 298));
        QCOMPARE(w->palette().color(QPalette::Window), green);
        // value(0) gives an invalid size if the icon is empty, so a missing icon fails the
        // comparison instead of reading past the list.
        QCOMPARE(w->windowIcon().availableSizes().value(0), QSize(32, 32));
        auto* timer = w->findChild<QTimer*>("Timer1");
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        // Active, single-shot and 2000 ms together mean that the title gives way once, two seconds
        // after the timer was started.
        QCOMPARE(timer->interval(), 2000);
        // The panel looks uniform: the corners and the space between the labels are green.
        const QImage shot = w->grab().toImage();
        // The point (300, 150) is clear of the controls: Label2 ends at y = 136, the labels below
        // begin at y = 240, and the picture ends at x = 139.
        for (QPoint p : { QPoint(0, 0), QPoint(shot.width() - 1, shot.height() - 1), QPoint(300, 150) })
            QCOMPARE(shot.pixelColor(p), green);
    }

    void titleControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels"); // the design's twips divided by 15
        QTest::addColumn<QColor>("textColour"); // invalid: the default
        QTest::addColumn<double>("pointSize"); // 0: the default font
        // A default-constructed QColor is invalid, which titleControls() reads as "keeps the
        // application's text colour".
        const QColor none;
        QTest::newRow("Label3 school level") << "Label3"
                                             << "小学校　算数　５年" << QRect(16, 16, 153, 17) << none << 0.0;
        QTest::newRow("Label1 title") << "Label1"
                                      << "『　算数図解 』　 Ver.1.3" << QRect(80, 80, 297, 17) << magenta << 13.5;
        QTest::newRow("Label2 subject") << "Label2"
                                        << "（円の面積の公式を等分法によって導く）" << QRect(88, 120, 305, 17) << none
                                        << 0.0;
        QTest::newRow("Label5 date") << "Label5"
                                     << "1996.11" << QRect(168, 240, 57, 17) << none << 0.0;
        QTest::newRow("Label4 author") << "Label4"
                                       << "by Ryota Hollin" << QRect(272, 240, 129, 17) << none << 0.0;
    }

    void titleControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        QFETCH(QColor, textColour);
        QFETCH(double, pointSize);
        auto* label = title()->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(designBox(label), pixels);
        QCOMPARE(label->palette().color(QPalette::Window), green);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // The default is read from the application palette at run time, so the check does not
        // depend on the desktop's theme.
        const QColor expectedText
            = textColour.isValid() ? textColour : QApplication::palette().color(QPalette::WindowText);
        QCOMPARE(label->palette().color(QPalette::WindowText), expectedText);
        // A row with a size also demands bold type; the others must have exactly the application's
        // font.
        if (pointSize > 0) {
            QCOMPARE(label->font().pointSizeF(), pointSize);
            QVERIFY(label->font().bold());
        } else {
            QCOMPARE(label->font(), QApplication::font());
        }
    }

    void picture()
    {
        const QImage picture = pictures::titlePicture();
        QCOMPARE(picture.size(), QSize(100, 100));
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QVERIFY(picture.colorCount() <= 256);
        // Drawing a second time must give the same image, so the picture depends on nothing left
        // over from an earlier call.
        QCOMPARE(picture, pictures::titlePicture());
        const QRect whole = picture.rect();
        // The corners have the title's background colour, so the square outline of the picture
        // does not show on the panel.
        for (QPoint corner : { whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight() })
            QCOMPARE(picture.pixelColor(corner), green);
        // The disc's face, its blue side below, and the sector out at the upper right.
        QVERIFY(countColour(picture, QRect(0, 50, 50, 50), magenta) > 500);
        // The strip holds 100 × 25 = 2500 pixels, so the limit asks for a clear area of blue
        // without fixing the exact outline.
        QVERIFY(countColour(picture, QRect(0, 75, 100, 25), blue) > 200);
        QVERIFY(countColour(picture, QRect(60, 20, 40, 20), magenta) > 50);
        // The four counts must add up to all 10,000 pixels. A single blended edge pixel would make
        // the sum fall short.
        QCOMPARE(countColour(picture, whole, green) + countColour(picture, whole, magenta)
                + countColour(picture, whole, blue) + countColour(picture, whole, QColor(0, 0, 128)),
            100 * 100);
    }

    // Enlarged, the picture is drawn again at the device pixels: its edges step by one device
    // pixel, where an enlarged bitmap would be made of uniform 3 × 3 blocks.
    void pictureDrawnAtTheDeviceRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("size");
        // The size is in device pixels: 100 × 2.25 = 225. The fractional ratio shows that the
        // drawing is not tied to whole multiples.
        QTest::newRow("2.25") << 2.25 << QSize(225, 225);
        QTest::newRow("3") << 3.0 << QSize(300, 300);
    }

    void pictureDrawnAtTheDeviceRatio()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, size);
        const QImage picture = pictures::titlePicture(ratio);
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        const QRect whole = picture.rect();
        QCOMPARE(countColour(picture, whole, green) + countColour(picture, whole, magenta)
                + countColour(picture, whole, blue) + countColour(picture, whole, QColor(0, 0, 128)),
            size.width() * size.height());
        // The limit grows with the area: at 2.25 it is 500 × 5.0625 = 2531.25 pixels, at 3 it is
        // 4500.
        QVERIFY(countColour(picture, QRect(QPoint(0, 50), QSize(50, 50) * ratio), magenta) > 500 * ratio * ratio);
        int mixedBlocks = 0;
        // Walks over whole 3 × 3 blocks. Both sizes divide evenly, 225 into 75 and 300 into 100,
        // so no pixels are left over at the edges.
        for (int y = 0; y + 3 <= picture.height(); y += 3)
            for (int x = 0; x + 3 <= picture.width(); x += 3) {
                // pixel() returns the colour looked up in the colour table, so two table entries
                // of the same colour would not count as mixed.
                const QRgb first = picture.pixel(x, y);
                bool mixed = false;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx)
                        mixed |= picture.pixel(x + dx, y + dy) != first;
                mixedBlocks += mixed;
            }
        // A bitmap enlarged three times would have no mixed block at all, as each old pixel would
        // fill exactly one block.
        QVERIFY2(mixedBlocks > 100, qPrintable(QString("%1 mixed blocks").arg(mixedBlocks)));
    }

    void pictureShownUnscaled()
    {
        auto* image = title()->findChild<QLabel*>("Image1");
        QVERIFY(image);
        QCOMPARE(image->geometry(), QRect(40, 152, 100, 100));
        QCOMPARE(image->pixmap().size(), QSize(100, 100));
        // QImage counts images of different formats as unequal, so the screen shot and the indexed
        // picture are both brought to RGB32 first.
        const QImage shot = title()->grab(image->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot, pictures::titlePicture().convertToFormat(QImage::Format_RGB32));
    }

    void mainWindowFollowsAndTitleIsGone()
    {
        // A QPointer turns null by itself when the window is destroyed, so it can still be asked
        // after the title is gone.
        QPointer<Form2> form2 = title();
        // A close request (Alt+F4) before the time is up is refused: the main window must follow.
        QVERIFY(!form2->close());
        QVERIFY(form2->isVisible());
        QVERIFY(!startUp->mainWindow());
        // The title is destroyed before the main window is made.
        bool titleGoneFirst = false;
        // The state is recorded at the moment of the signal. After the wait below both events are
        // past, and their order could no longer be seen.
        connect(startUp.get(), &StartUp::mainWindowShown, this, [&] { titleGoneFirst = form2.isNull(); });
        // The wait processes events, which lets the title's timer fire. It ends as soon as the
        // window is visible; 10 seconds leave ample room beyond the title's two.
        QTRY_VERIFY_WITH_TIMEOUT(startUp->mainWindow() && startUp->mainWindow()->isVisible(), 10000);
        QVERIFY(titleGoneFirst);
        Form1* form1 = startUp->mainWindow();
        QVERIFY(form1->isMaximized());
        QVERIFY(QTest::qWaitForWindowExposed(form1));
        QVERIFY(form2.isNull());
        QVERIFY(!startUp->titleScreen());
        // StartUp may have let go of its pointer while the window lived on, so Qt's own list of
        // top-level windows is searched too.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(w->objectName() != "Form2", "the title window still exists");
        // The main window shows the settings the title screen gave their start values.
        QCOMPARE(form1->findChild<QLabel*>("Label1")->text(), QString("3"));
    }
};

SANSU_TEST(StartUpTest)
#include "tst_startup.moc"
