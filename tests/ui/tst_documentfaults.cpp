#include "figure/figuresettings.h"
#include "mainwindow/form1.h"

#include "asnobody.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Answers every modal window the menu item opens, and notes what each showed: a message box
// its text (then OK), a viewer its text (then "ｷｬﾝｾﾙ").
class Answerer : public QObject {
public:
    Answerer()
    {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, &Answerer::answer);
        timer.start();
    }
    QStringList shown;

private:
    QTimer timer;

    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown << "message: " + box->text();
            box->accept();
        } else if (auto* text1 = modal->findChild<QPlainTextEdit*>("Text1")) {
            shown << modal->objectName() + ": " + text1->toPlainText();
            modal->findChild<QPushButton*>("Command1")->click();
        } else {
            shown << QString("unexpected ") + modal->metaObject()->className();
            modal->close();
        }
    }
};

} // namespace

// A document spoilt while the program runs: each opening of its viewer says what is wrong, the
// viewer shows its design text, and the program goes on; once the file is whole again it shows it.
class DocumentFaultsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString startDir;

private slots:
    void initTestCase()
    {
        startDir = QDir::currentPath();
        // Open to the unprivileged user, who must find the files to be refused them.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QDir::setCurrent(dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(startDir); }

    void spoiltWhileRunning()
    {
        FigureSettings settings;
        settings.assignStartValues();
        Form1 window(settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction* item = window.findChild<QAction*>("IDM_MYprg");
        auto open = [&] {
            Answerer answerer;
            item->trigger();
            return answerer.shown;
        };
        const QString file = "MyPROG.txt";
        auto writeFile = [&](const QByteArray& bytes) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(bytes), bytes.size());
        };
        const QStringList cannotRead = { "message: ファイル「MyPROG.txt」を読むことができません。", "MyPROG: Text1" };

        writeFile("はじめの文書\r\n");
        QCOMPARE(open(), QStringList { "MyPROG: はじめの文書\n" });

        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
        QCOMPARE(open(), cannotRead);
        QVERIFY(QDir().rmdir(file));

        QByteArray binary(1024 * 1024, '\0');
        for (qsizetype i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 131 + i / 251) & 0xFF);
        writeFile(binary);
        QCOMPARE(open(), (QStringList { "message: ファイルが大きすぎます。終了します。", "MyPROG: Text1" }));

        writeFile("読めない文書\r\n");
        QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
        {
            AsNobody nobody;
            QCOMPARE(open(), cannotRead);
        }

        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        writeFile("なおった文書\r\n");
        QCOMPARE(open(), QStringList { "MyPROG: なおった文書\n" });
        QVERIFY(window.isVisible());
    }
};

SANSU_TEST(DocumentFaultsTest)
#include "tst_documentfaults.moc"
