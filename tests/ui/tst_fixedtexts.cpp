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
#include "texts/language.h"
#include "widgets/textbox.h"
#include "widgets/uistyle.h"

#include "fontsetting.h"
#include "recordingsurface.h"
#include "scriptedcolourpicker.h"
#include "testregistry.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>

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

// The faces a text is drawn in, in its font: each run of glyphs by the face that has them.
QSet<QString> facesOf(const QString& text, const QFont& font)
{
    QTextLayout layout(QString(text).remove('&'), font);
    layout.beginLayout();
    while (layout.createLine().isValid()) { }
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    return faces;
}

// Why a translated text runs out of its box: what it needs, where it needs more than the box
// has (a line its width, a wrapping text the height of its lines); empty where it fits.
QString outOfItsBox(const QLabel* label)
{
    const QRect box = label->contentsRect();
    if (label->wordWrap()) {
        const QRect needs
            = label->fontMetrics().boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text());
        return needs.height() <= box.height()
            ? QString()
            : QString("%1 pixels high in a box of %2").arg(needs.height()).arg(box.height());
    }
    const qreal width = QFontMetricsF(label->font())
                            .boundingRect(box, int(label->alignment()) | Qt::TextDontClip, label->text())
                            .width();
    return width <= box.width() ? QString() : QString("%1 pixels wide in a box of %2").arg(width).arg(box.width());
}

QString captionOutOfItsBox(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const qreal width = QFontMetricsF(button->font())
                            .boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, button->text())
                            .width();
    return width <= area.width() ? QString() : QString("%1 pixels wide in a room of %2").arg(width).arg(area.width());
}

} // namespace

// In the language, the font and at the zoom this process runs with (SANSU_TEST_LANGUAGE,
// FONTCONFIG_FILE, QT_SCALE_FACTOR), every line of fixed text in every window of the program is
// drawn whole, in the language's face, inside its window; a translation inside its box too.
class FixedTextsInThisFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(language::choose(qEnvironmentVariable("SANSU_TEST_LANGUAGE", "ja").toStdString()));
        ui::applyDefaultFont();
    }

    void everyTextIsWhole()
    {
        if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
            QSKIP("run by FixedTextsTest in each font and at each zoom");
        // The face the texts are set in is the one asked for, not whatever fontconfig found.
        const QString face = qEnvironmentVariable("SANSU_TEST_FACE");
        QCOMPARE(QFontInfo(QApplication::font()).family(), face);
        const bool translated = language::chosen() != language::japanese;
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
        // Every text inside its window; a translation in the language's face and inside its box too.
        auto check = [&](QWidget* window, QWidget* control, const QString& text, const QString& why) {
            const QString where
                = QString("%1 %2 \"%3\"").arg(window->objectName(), control->objectName(), text.left(20));
            if (!why.isEmpty())
                cut << where + ": " + why;
            // (A Japanese face without Latin letters leaves them to the Latin one, as ever.)
            if (const QSet<QString> faces = facesOf(text, control->font());
                translated && faces != QSet<QString> { face })
                cut << where + ": drawn in " + QStringList(faces.begin(), faces.end()).join(", ");
            // (The main window is maximised: its design reaches past the design's own client area.)
            const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
            if (!design::window(window->objectName().toStdString()).maximised && !window->rect().contains(inWindow))
                cut << where
                        + QString(": runs out of its window (%1,%2 %3×%4 in %5×%6)")
                              .arg(inWindow.x())
                              .arg(inWindow.y())
                              .arg(inWindow.width())
                              .arg(inWindow.height())
                              .arg(window->width())
                              .arg(window->height());
        };
        for (QWidget* window : windows)
            for (QLabel* label : window->findChildren<QLabel*>()) {
                const QPalette& colours = label->palette();
                if (label->window() != window || label->text().isEmpty()
                    || colours.color(QPalette::WindowText) == colours.color(QPalette::Window))
                    continue;
                ++seen;
                QString why = label->wordWrap() ? wrappedCutOff(label) : lineCutOff(label);
                if (translated && why.isEmpty())
                    why = outOfItsBox(label);
                check(window, label, label->text(), why);
            }
        for (QWidget* window : windows)
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->window() != window)
                    continue;
                QString why = captionCutOff(button);
                if (translated && why.isEmpty())
                    why = captionOutOfItsBox(button);
                check(window, button, button->text(), why);
            }
        for (QWidget* window : windows)
            for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
                if (group->window() != window)
                    continue;
                // The title, with the frame's gap as wide again on its other side.
                const qreal needs = group->fontMetrics().horizontalAdvance(group->title()) + 2 * 8;
                check(window, group, group->title(),
                    needs <= group->width() ? QString()
                                            : QString("a title of %1 pixels in %2").arg(needs).arg(group->width()));
            }
        for (QWidget* window : windows)
            for (TextBox* box : window->findChildren<TextBox*>()) {
                if (box->window() != window)
                    continue;
                const qreal needs = box->lines().size() * QFontMetricsF(box->font()).lineSpacing();
                const qreal room = box->height() - (box->width() - box->lineWidth());
                // (In Japanese the design's lines are the text's; a face with more space between
                // lines may run past the box, as the box lets it.)
                check(window, box, box->text(),
                    !translated || needs <= room ? QString()
                                                 : QString("lines %1 pixels high in %2").arg(needs).arg(room));
            }
        QVERIFY(seen > 20);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

// Every fixed text is whole in each Japanese font the package accepts, at the design's size and
// at every zoom the desktop chooses or a user gives; and in each language, at the design's size
// and fitted to a projector.
class FixedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void wholeInEveryFont_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("fontDirs");
        QTest::addColumn<QString>("face"); // the family Qt then resolves the program's font to
        QTest::addColumn<QString>("factor");
        using namespace fontfolders;
        struct Face {
            const char* name;
            QString dir;
            QString family;
        };
        // Fontconfig knows only the one Japanese font and the Latin face that every system has.
        for (const Face& face :
            { Face { "IPA Gothic", ipaGothic, "IPAGothic" }, { "Noto Sans CJK JP", notoCjk, "Noto Sans CJK JP" },
                { "Droid Sans Fallback", droidFallback, "Droid Sans Fallback" } })
            for (const char* factor : { "1", "2.25" })
                QTest::addRow("%s at %s", face.name, factor)
                    << "ja" << QStringList { face.dir, dejaVu } << face.family << factor;
        for (const char* factor : { "1.25", "1.5", "1.75", "2", "2.5", "3", "3.25", "4" })
            QTest::addRow("IPA Gothic at %s", factor)
                << "ja" << QStringList { ipaGothic, dejaVu } << "IPAGothic" << factor;
        // Each language among every face the package brings, in the one made for it (Chinese never
        // in a Japanese face); the test language's longer texts in the Japanese face.
        struct Language {
            const char* tag;
            const char* face;
        };
        for (const Language& l : { Language { "x-long", "IPAGothic" }, { "en", "DejaVu Sans" },
                 { "zh-Hans", "Noto Sans CJK SC" }, { "ko", "Noto Sans CJK KR" } })
            for (const char* factor : { "1", "2.25" })
                QTest::addRow("%s at %s", l.tag, factor)
                    << l.tag << QStringList { ipaGothic, notoCjk, dejaVu } << l.face << factor;
    }

    void wholeInEveryFont()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, fontDirs);
        QFETCH(QString, face);
        QFETCH(QString, factor);
        for (const QString& fontDir : fontDirs)
            QVERIFY2(QFileInfo(fontDir).isDir(),
                qPrintable(fontDir + " is missing: bash scripts/setup.sh test installs it"));
        const FontSetting fonts(fontDirs);
        QVERIFY(fonts.isValid());
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FONTCONFIG_FILE", fonts.fileName());
        env.insert("SANSU_TEST_FACE", face);
        env.insert("SANSU_TEST_LANGUAGE", language);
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
