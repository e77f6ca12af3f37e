#include "board/board.h"
#include "figure/figuresettings.h"
#include "figure/sectors.h"
#include "mainwindow/form1.h"
#include "widgets/savedialog.h"

#include "asnobody.h"
#include "recordingmessagebox.h"
#include "testregistry.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

namespace {

// Plays the user at the file dialog and the question before replacing: each takes the next
// answer; an empty path is the user cancelling.
class ScriptedSaveDialog : public SaveDialog {
public:
    QString chooseFile(QWidget*, const QString& proposed) override
    {
        this->proposed << proposed;
        if (files.empty())
            return {};
        const QString file = files.front();
        files.pop_front();
        return file;
    }
    bool confirmReplace(QWidget*, const QString& path) override
    {
        asked << path;
        return replace;
    }

    std::deque<QString> files;
    bool replace = false;
    QStringList proposed;
    QStringList asked;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// "寸法を表示(&D)" and "黒板を画像で保存(&S)…" on the real main window.
class Form1PictureTest : public QObject {
    Q_OBJECT

private:
    FigureSettings settings;
    std::unique_ptr<Form1> window;
    ScriptedSaveDialog dialog;
    RecordingMessageBox messages;
    QTemporaryDir folder;

    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    Board* board() const { return window->board(); }
    QImage circleOnly() const
    {
        Board reference;
        reference.resize(board()->size());
        DrawDividedCircle(reference, settings);
        return reference.picture();
    }
    // What a saved file holds, as the board's own format.
    static QImage saved(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

private slots:
    void initTestCase()
    {
        // Open to the unprivileged user, so that only the locked folder below is shut to it.
        QVERIFY(QFile::setPermissions(folder.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther));
    }

    void init()
    {
        for (const QString& name : QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
            QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QDir(folder.filePath(name)).removeRecursively();
            QFile::remove(folder.filePath(name));
        }
        settings = FigureSettings();
        settings.assignStartValues();
        window = std::make_unique<Form1>(settings);
        dialog = ScriptedSaveDialog();
        messages.told.clear();
        window->setSaveDialog(dialog);
        window->setMessageBox(messages);
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    // The check entry starts off; on, the circle's radius and the upper half's arcs are marked and
    // named and the board's words say so; off again, the board is the plain circle.
    void dimensionsOnTheCircle()
    {
        QAction* entry = action("IDM_Sunpou");
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
        QCOMPARE(window->findChild<QMenu*>("IDM_File")->actions().indexOf(entry), 0);

        entry->trigger();
        QVERIFY(entry->isChecked());
        // The radius at 3 o'clock in green, the mark 3 and 4 pixels above the top of the circle in yellow.
        QCOMPARE(board()->colourAt(2550, 3500), Colour(0x80FF80));
        QCOMPARE(board()->colourAt(1800, 1955), Colour(0x00FFFF));
        QCOMPARE(board()->colourAt(1800, 1940), Colour(0x00FFFF));
        QCOMPARE(board()->colourAt(1800, 1925), Black);
        int green = 0;
        for (int x = 3345; x < 3885; x += 15)
            for (int y = 3650; y < 3950; y += 15)
                green += board()->colourAt(x, y) == 0x80FF80;
        QVERIFY2(green > 20, "no 半径 beside the radius's end");
        QVERIFY(board()->description().endsWith("、半径と円周の半分にしるし"));

        entry->trigger();
        QVERIFY(!entry->isChecked());
        QCOMPARE(board()->picture(), circleOnly());
        QCOMPARE(board()->description(), QString("円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）"));
    }

    // Saved into a folder: a PNG at the board's device pixels, equal to what it shows; proposed
    // as 黒板.png in the Pictures folder (or home); ".png" added to a name without one.
    void savesWhatTheBoardShows_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("黒板.png") << "黒板.png"
                                  << "黒板.png";
        QTest::newRow("a name without .png") << "lesson"
                                             << "lesson.png";
    }

    void savesWhatTheBoardShows()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        action("IDM_Sunpou")->trigger();
        window->findChild<QScrollBar*>("HScroll2")->setValue(0);
        QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        const QImage shown = board()->picture();
        dialog.files.push_back(folder.filePath(chosen));

        action("IDM_GazouHozon")->trigger();
        QCOMPARE(dialog.proposed, QStringList { picturesFolder() + "/黒板.png" });
        const QImage file = saved(folder.filePath(written));
        QCOMPARE(file.size(), board()->size() * board()->devicePixelRatioF());
        QCOMPARE(file, shown);
        QCOMPARE(board()->picture(), shown);
        QVERIFY(dialog.asked.isEmpty());
        QVERIFY(messages.told.isEmpty());
    }

    // A file of that name is replaced only when the user says so.
    void asksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replaced") << true;
        QTest::newRow("kept") << false;
    }

    void asksBeforeReplacing()
    {
        QFETCH(bool, replace);
        const QString path = folder.filePath("黒板.png");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the teacher's own picture");
        old.close();
        dialog.files.push_back(path);
        dialog.replace = replace;

        action("IDM_GazouHozon")->trigger();
        QCOMPARE(dialog.asked, QStringList { path });
        if (replace)
            QCOMPARE(saved(path), board()->picture());
        else
            QCOMPARE(contents(path), QByteArray("the teacher's own picture"));
        QVERIFY(messages.told.isEmpty());
    }

    // A folder the program may not write: the message says so, nothing is written, the board is
    // as it was. Cancelling writes and says nothing.
    void failureAndCancelLeaveEverything()
    {
        const QString locked = folder.filePath("locked");
        QVERIFY(QDir().mkdir(locked));
        QVERIFY(QFile::setPermissions(locked,
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                | QFile::ExeOther));
        const QImage before = board()->picture();
        const QString path = locked + "/黒板.png";
        dialog.files.push_back(path);
        {
            AsNobody nobody;
            action("IDM_GazouHozon")->trigger();
        }
        QCOMPARE(messages.told,
            QStringList { "画像を保存できませんでした。\n" + path + "\nこのフォルダには書きこめません。" });
        QVERIFY(!QFile::exists(path));
        QCOMPARE(QDir(locked).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QCOMPARE(board()->picture(), before);

        messages.told.clear();
        action("IDM_GazouHozon")->trigger();
        QCOMPARE(dialog.proposed.size(), 2);
        QVERIFY(messages.told.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(board()->picture(), before);
    }
};

SANSU_TEST(Form1PictureTest)
#include "tst_form1picture.moc"
