#include "app/bye.h"
#include "app/form2.h"
#include "app/syuryo.h"
#include "dialogs/documentviewer.h"
#include "dialogs/gpriyn.h"
#include "dialogs/help1.h"
#include "dialogs/kaihatu.h"
#include "dialogs/kelvaopt.h"
#include "dialogs/mokuteki.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"
#include "widgets/uistyle.h"

#include "fontsetting.h"
#include "recordingsurface.h"
#include "scriptedcolourpicker.h"
#include "testregistry.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A length rounded up to whole device pixels at every zoom (a quarter step), for room that
// shifts no text.
int quarters(int n)
{
    return (n + 3) / 4 * 4;
}

QImage clearCanvas(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// What a label shows of its text: its own drawing, without its background.
QImage shownText(QLabel* label)
{
    QImage image = clearCanvas(label->size(), label->devicePixelRatioF());
    const bool filled = label->autoFillBackground();
    label->setAutoFillBackground(false);
    label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    label->setAutoFillBackground(filled);
    return image;
}

// What the text should show: laid out as the label lays it out, in its font, in the rectangle
// within its margins, but drawn unclipped, with room around the label of about its own size.
QImage wholeText(const QLabel* label, QPoint* labelAt)
{
    const QSize room(quarters(label->width()), quarters(label->height()));
    QImage image = clearCanvas(label->size() + 2 * room, label->devicePixelRatioF());
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.translate(room.width(), room.height());
    painter.drawText(label->contentsRect(), int(label->alignment()) | Qt::TextDontClip, label->text());
    *labelAt = (QPointF(room.width(), room.height()) * label->devicePixelRatioF()).toPoint();
    return image;
}

QString describe(const QRect& outside, QSize size)
{
    return QString("ink at %1,%2 to %3,%4 outside its %5×%6 device pixels")
        .arg(outside.left())
        .arg(outside.top())
        .arg(outside.right())
        .arg(outside.bottom())
        .arg(size.width())
        .arg(size.height());
}

// Why a line of text is not shown whole: ink of the text outside the label, or a label that
// draws its text otherwise than laid out; empty when it shows it all.
QString lineCutOff(QLabel* label)
{
    QPoint at;
    const QImage whole = wholeText(label, &at);
    const QImage shown = shownText(label);
    const QRect inside(at, shown.size());
    QRect outside;
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const int ink = qAlpha(whole.pixel(x, y));
            if (!inside.contains(x, y)) {
                if (ink)
                    outside |= QRect(x - at.x(), y - at.y(), 1, 1);
            } else if (std::abs(ink - qAlpha(shown.pixel(x - at.x(), y - at.y()))) > 2) {
                // (The label's text colour rounds its coverage a little otherwise than black.)
                ++differing;
            }
        }
    QStringList why;
    if (!outside.isNull())
        why << describe(outside, shown.size());
    if (differing)
        why << QString("%1 pixels drawn otherwise").arg(differing);
    return why.join("; ");
}

// Why a wrapping text (set from the top of its box) is not shown whole: its lines run on below
// the box, where the label shows them once it is made taller; empty when they all fit.
QString wrappedCutOff(QLabel* label)
{
    const QSize shownSize = shownText(label).size();
    const QRect geometry = label->geometry();
    label->setGeometry(geometry.adjusted(0, 0, 0, geometry.height()));
    const QImage taller = shownText(label);
    label->setGeometry(geometry);
    QRect outside;
    for (int y = shownSize.height(); y < taller.height(); ++y)
        for (int x = 0; x < taller.width(); ++x)
            if (qAlpha(taller.pixel(x, y)))
                outside |= QRect(x, y, 1, 1);
    return outside.isNull() ? QString() : describe(outside, shownSize);
}

// Why a button's caption is not shown whole: ink of its caption outside the room the style
// gives it, the caption laid out there as the style lays it out but drawn unclipped.
QString captionCutOff(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize room(quarters(button->width()), quarters(button->height()));
    const qreal ratio = button->devicePixelRatioF();
    QImage image = clearCanvas(button->size() + 2 * room, ratio);
    {
        QPainter painter(&image);
        painter.setFont(button->font());
        painter.translate(room.width(), room.height());
        painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip, button->text());
    }
    const QPoint at = (QPointF(room.width(), room.height()) * ratio).toPoint();
    const QRect inside(at + (QPointF(area.topLeft()) * ratio).toPoint(), area.size() * ratio);
    QRect outside;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) && !inside.contains(x, y))
                outside |= QRect(x - at.x(), y - at.y(), 1, 1);
    return outside.isNull() ? QString() : describe(outside, area.size() * ratio);
}

} // namespace

// In the font and at the zoom this process runs with (FONTCONFIG_FILE, QT_SCALE_FACTOR), every
// line of fixed text in every window of the program is drawn whole.
class FixedTextsInThisFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::applyDefaultFont(); }

    void everyTextIsWhole()
    {
        if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
            QSKIP("run by FixedTextsTest in each font and at each zoom");
        // The face the texts are set in is the one asked for, not whatever fontconfig found.
        const QString face = qEnvironmentVariable("SANSU_TEST_FACE");
        QCOMPARE(QFontInfo(QApplication::font()).family(), face);
        FigureSettings settings;
        RecordingSurface board;
        ScriptedColourPicker picker;
        auto* title = new Form2(settings);
        title->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<QWidget> titleOwner(title);
        Form1 main(settings);
        std::vector<QWidget*> windows
            = { title, &main, new KelvaOPT(settings, board, picker, &main), new GPriYN(settings, &main),
                  new Help1(&main), new Mokuteki(&main), new Kaihatu({}, &main), new Syuryo(&main), new Bye(&main) };
        for (const design::Window& d : design::windows())
            if (*d.fileName)
                windows.push_back(new DocumentViewer(d, &main));
        for (QWidget* window : windows) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        QStringList cut;
        int seen = 0;
        for (QWidget* window : windows)
            for (QLabel* label : window->findChildren<QLabel*>()) {
                const QPalette& colours = label->palette();
                if (label->text().isEmpty() || colours.color(QPalette::WindowText) == colours.color(QPalette::Window))
                    continue;
                ++seen;
                const QString where
                    = QString("%1 %2 \"%3\"").arg(window->objectName(), label->objectName(), label->text());
                if (const QString why = label->wordWrap() ? wrappedCutOff(label) : lineCutOff(label); !why.isEmpty())
                    cut << where + ": " + why;
            }
        for (QWidget* window : windows)
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (const QString why = captionCutOff(button); !why.isEmpty())
                    cut << QString("%1 %2 \"%3\": %4")
                               .arg(window->objectName(), button->objectName(), button->text(), why);
        QVERIFY(seen > 20);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

// Every fixed text is whole in each Japanese font the package accepts, at the design's size and
// at every zoom the desktop chooses or a user gives.
class FixedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void wholeInEveryFont_data()
    {
        QTest::addColumn<QString>("fontDir");
        QTest::addColumn<QString>("face"); // the family Qt then resolves the program's font to
        QTest::addColumn<QString>("factor");
        using namespace fontfolders;
        struct Face {
            const char* name;
            QString dir;
            QString family;
        };
        for (const Face& face :
            { Face { "IPA Gothic", ipaGothic, "IPAGothic" }, { "Noto Sans CJK JP", notoCjk, "Noto Sans CJK JP" },
                { "Droid Sans Fallback", droidFallback, "Droid Sans Fallback" } })
            for (const char* factor : { "1", "2.25" })
                QTest::addRow("%s at %s", face.name, factor) << face.dir << face.family << factor;
        for (const char* factor : { "1.25", "1.5", "1.75", "2", "2.5", "3", "3.25", "4" })
            QTest::addRow("IPA Gothic at %s", factor) << ipaGothic << "IPAGothic" << factor;
    }

    void wholeInEveryFont()
    {
        QFETCH(QString, fontDir);
        QFETCH(QString, face);
        QFETCH(QString, factor);
        QVERIFY2(
            QFileInfo(fontDir).isDir(), qPrintable(fontDir + " is missing: bash scripts/setup.sh test installs it"));
        // Fontconfig knows only the one Japanese font and the Latin face that every system has.
        const FontSetting fonts({ fontDir, fontfolders::dejaVu });
        QVERIFY(fonts.isValid());
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FONTCONFIG_FILE", fonts.fileName());
        env.insert("SANSU_TEST_FACE", face);
        env.insert("QT_SCALE_FACTOR", factor);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), { "FixedTextsInThisFontTest" });
        QVERIFY(probe.waitForFinished(120000));
        const QString out = QString::fromUtf8(probe.readAll());
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(out));
    }
};

SANSU_TEST(FixedTextsInThisFontTest)
SANSU_TEST(FixedTextsTest)
#include "tst_fixedtexts.moc"
