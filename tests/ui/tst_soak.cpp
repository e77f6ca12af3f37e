#include "app/startup.h"
#include "board/board.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"

#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr int rounds = 200;
constexpr qint64 allowedGrowth = 2 * 1024 * 1024;

// Under AddressSanitizer freed memory is held back in quarantine, so the resident size says
// nothing there; the sanitized run checks only that nothing crashes or leaks.
#ifdef __SANITIZE_ADDRESS__
constexpr bool residentSizeMeaningful = false;
#else
constexpr bool residentSizeMeaningful = true;
#endif

qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/statm");
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024 * 1024);
}

// The sector counts the rounds go through: every one of 3..250 in turn, never the same twice in a row.
int sectorCountOfRound(int round)
{
    return 3 + (round * 53) % 248;
}

// Closes each modal window as soon as it is shown, the way a user does: its "ｷｬﾝｾﾙ" button.
// The program-information window first has its picture button pressed, which opens the notes
// on the program over it.
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, &ModalCloser::closeShown);
        timer.start();
    }
    QStringList opened;

private:
    QTimer timer;
    QWidget* pressedIn = nullptr;

    void closeShown()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal->objectName() != "Kaihatu") {
            opened << modal->objectName();
        } else if (pressedIn != modal) {
            pressedIn = modal;
            opened << modal->objectName();
            // From a timer of its own: this one does not fire again while the notes are open.
            QTimer::singleShot(0, modal, [modal] {
                const QPoint face = modal->findChild<QLabel*>("UPbutton")->geometry().center();
                QTest::mousePress(modal->windowHandle(), Qt::LeftButton, {}, face);
                QTest::mouseRelease(modal->windowHandle(), Qt::LeftButton, {}, face);
            });
            return;
        } else {
            pressedIn = nullptr;
        }
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->text() == "ｷｬﾝｾﾙ") {
                button->click();
                return;
            }
        // A window without "ｷｬﾝｾﾙ" (a message) is not expected; it is closed so the test goes on.
        opened << QString("unexpected ") + modal->metaObject()->className();
        modal->close();
    }
};

} // namespace

// Many moves and many openings of every window in one main window: the program neither fails
// nor grows.
class SoakTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir documents;
    QString startDir;

    static void report(const char* what, qint64 first, qint64 last)
    {
        qInfo("%s: resident %.2f MB after the first round, %.2f MB after round %d (%+.2f MB)", what, megabytes(first),
            megabytes(last), rounds, megabytes(last - first));
    }

private slots:
    void initTestCase()
    {
        // The documents as shipped, in the current directory where the viewers look first.
        startDir = QDir::currentPath();
        for (const char* name : { "AbtKX24.txt", "MyPROG.txt", "Saihaihu.txt", "Sousa.txt", "JgyoKX24.txt" })
            QVERIFY(QFile::copy(QString(SANSU_BINARY_DIR "/src/") + name, documents.filePath(name)));
        QVERIFY(QDir::setCurrent(documents.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(startDir); }

    void moves_data()
    {
        QTest::addColumn<int>("modeClicks");
        QTest::addColumn<QString>("modeLabel");
        QTest::newRow("normal move") << 0 << "通常移動";
        QTest::newRow("simple move") << 1 << "簡易移動";
    }

    void moves()
    {
        QFETCH(int, modeClicks);
        QFETCH(QString, modeLabel);
        FigureSettings settings;
        settings.assignStartValues();
        Form1 window(settings);
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QScrollBar*>("HScroll2")->setValue(0);
        for (int k = 0; k < modeClicks; ++k)
            window.findChild<QPushButton*>("Command2")->click();
        QCOMPARE(window.findChild<QLabel*>("Label3")->text(), modeLabel);
        QCOMPARE(settings.DelayCount, std::int16_t(0));

        auto* sectors = window.findChild<QScrollBar*>("HScroll1");
        auto* start = window.findChild<QPushButton*>("Command1");
        qint64 first = 0;
        for (int round = 0; round < rounds; ++round) {
            const int count = sectorCountOfRound(round);
            sectors->setValue(count);
            QCOMPARE(settings.SectorCount(), std::int16_t(count));
            const QImage circle = window.board()->picture();
            QTest::mouseClick(start, Qt::LeftButton);
            QVERIFY2(window.board()->picture() != circle, qPrintable(QString("no move at %1 sectors").arg(count)));
            if (round == 0)
                first = residentBytes();
        }
        const qint64 last = residentBytes();
        report(qPrintable(modeLabel), first, last);
        if (residentSizeMeaningful)
            QVERIFY2(last - first < allowedGrowth, "the resident size grew by 2 MB or more");
    }

    void windows()
    {
        // The whole program, so that the exit question is wired as it runs.
        StartUp program;
        QTRY_VERIFY_WITH_TIMEOUT(program.mainWindow() && program.mainWindow()->isVisible(), 10000);
        Form1& window = *program.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QPair<const char*, QStringList>> items = {
            { "IDM_Option", { "KelvaOPT" } },
            { "IDM_GPyn", { "GPriYN" } },
            { "IDM_Atention", { "help1" } },
            { "IDM_Mokuteki", { "Mokuteki" } },
            { "IDM_QXKaihatu", { "Kaihatu", "About" } },
            { "IDM_MYprg", { "MyPROG" } },
            { "IDM_Sousa", { "Sousa" } },
            { "IDM_Jugyo", { "Jugyo" } },
            { "IDM_Haihu", { "SaiHaihu" } },
            { "IDM_Syuryo", { "Syuryo" } },
        };
        ModalCloser closer;
        qint64 first = 0;
        for (int round = 0; round < rounds; ++round) {
            for (const auto& [item, windows] : items) {
                closer.opened.clear();
                window.findChild<QAction*>(item)->trigger();
                QCOMPARE(closer.opened, windows);
                QVERIFY(!QApplication::activeModalWidget());
            }
            if (round == 0)
                first = residentBytes();
        }
        const qint64 last = residentBytes();
        report("windows", first, last);
        if (residentSizeMeaningful)
            QVERIFY2(last - first < allowedGrowth, "the resident size grew by 2 MB or more");
    }
};

SANSU_TEST(SoakTest)
#include "tst_soak.moc"
