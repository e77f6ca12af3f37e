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

#include "recordingsurface.h"
#include "scriptedcolourpicker.h"
#include "testregistry.h"

#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Where a label's text leaves ink (pixels at least half covered; the faint edge of antialiasing
// does not count), in device pixels of the label, drawn as the label draws it but unclipped.
QRect inkOf(const QLabel* label)
{
    const qreal ratio = label->devicePixelRatioF();
    const QRect box = label->contentsRect();
    const int spare = box.width() + box.height();
    QRect room = box;
    const Qt::Alignment align = label->alignment();
    if (align & Qt::AlignLeft)
        room.setRight(box.right() + spare);
    else if (align & Qt::AlignRight)
        room.setLeft(box.left() - spare);
    else
        room.adjust(-spare, 0, spare, 0);
    if (align & Qt::AlignTop)
        room.setBottom(box.bottom() + spare);
    else if (align & Qt::AlignBottom)
        room.setTop(box.top() - spare);
    else
        room.adjust(0, -spare, 0, spare);
    const QPoint shift(spare, spare);
    QImage canvas(QSize(box.width() + 3 * spare, box.height() + 3 * spare) * ratio, QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setFont(label->font());
        p.setPen(Qt::black);
        p.drawText(room.translated(shift), int(align) | Qt::TextShowMnemonic, label->text());
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) >= 128)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(-(QPointF(shift) * ratio).toPoint());
}

} // namespace

// At the zoom this process runs at (QT_SCALE_FACTOR), every line of fixed text in every window of
// the program lies inside its box.
class FixedTextsAtThisZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::applyJapaneseDefaultFont(); }

    void everyTextIsWhole()
    {
        if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
            QSKIP("run by FixedTextsTest at each zoom");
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
        for (Document d : { Document::About, Document::MyPROG, Document::SaiHaihu, Document::Sousa, Document::Jugyo })
            windows.push_back(new DocumentViewer(d, &main));
        for (QWidget* window : windows) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        QStringList cut;
        int seen = 0;
        for (QWidget* window : windows)
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || label->wordWrap())
                    continue;
                ++seen;
                const qreal ratio = label->devicePixelRatioF();
                // The label shows what lies within its rectangle (its text is laid out inside its margins).
                const QRect box = label->rect();
                const QRect inside(QPoint(std::floor(box.left() * ratio), std::floor(box.top() * ratio)),
                    QPoint(std::ceil((box.right() + 1) * ratio) - 1, std::ceil((box.bottom() + 1) * ratio) - 1));
                const QRect ink = inkOf(label);
                if (!inside.contains(ink))
                    cut << QString("%1 %2 \"%3\": ink %4,%5 to %6,%7 in a box of %8×%9 device pixels")
                               .arg(window->objectName(), label->objectName(), label->text())
                               .arg(ink.left())
                               .arg(ink.top())
                               .arg(ink.right())
                               .arg(ink.bottom())
                               .arg(inside.width())
                               .arg(inside.height());
            }
        QVERIFY(seen > 20);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

// Every fixed text is whole at every zoom the desktop chooses or a user gives.
class FixedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void wholeAtEveryZoom_data()
    {
        QTest::addColumn<QString>("factor");
        for (const char* factor : { "1.25", "1.5", "1.75", "2", "2.25", "2.5", "3", "3.25", "4" })
            QTest::newRow(factor) << factor;
    }

    void wholeAtEveryZoom()
    {
        QFETCH(QString, factor);
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", factor);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), { "FixedTextsAtThisZoomTest" });
        QVERIFY(probe.waitForFinished(60000));
        const QString out = QString::fromUtf8(probe.readAll());
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(out));
    }
};

SANSU_TEST(FixedTextsAtThisZoomTest)
SANSU_TEST(FixedTextsTest)
#include "tst_fixedtexts.moc"
