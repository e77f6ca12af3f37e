#include "installedprogram.h"
#include "resources/pictures.h"

#include "testregistry.h"
#include "xsession.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// `cmake --install` into a fresh prefix, then the installed program, started elsewhere.
class InstallTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir prefix;
    XSession x;
    bool xStarted = false;

    QString installed(const QString& path) const { return prefix.filePath(path); }

private slots:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(SANSU_CMAKE, { "--install", SANSU_BINARY_DIR, "--prefix", prefix.path() });
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    }

    void cleanupTestCase() { x.stop(); }

    void executable()
    {
        const QFileInfo program(installed("bin/sansu-zukai"));
        QVERIFY(program.isFile());
        QVERIFY(program.isExecutable());
    }

    void desktopEntry()
    {
        const QString path = installed("share/applications/io.github.sansu_zukai.SansuZukai.desktop");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        for (const char* line : { "Name=算数図解", "Exec=sansu-zukai", "Icon=sansu-zukai", "Categories=Education;Math;",
                 "Terminal=false", "Type=Application" })
            QVERIFY2(lines.contains(line), line);
        // Japan teaches the area of a circle in grade 6 (since 2011); the title keeps the program's ５年.
        QVERIFY(lines.contains("Comment=円の面積の公式を等分法で図解する小学校６年の算数プログラム"));
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start("desktop-file-validate", { path });
        QVERIFY2(validate.waitForFinished(), "desktop-file-validate (desktop-file-utils) is missing");
        QVERIFY2(validate.exitCode() == 0 && validate.readAll().trimmed().isEmpty(), qPrintable(path));
    }

    void icons_data()
    {
        QTest::addColumn<int>("size");
        for (int size : { 16, 32, 48, 64, 128, 256 })
            QTest::addRow("%dx%d", size, size) << size;
    }

    void icons()
    {
        QFETCH(int, size);
        const QImage icon(installed(QString("share/icons/hicolor/%1x%1/apps/sansu-zukai.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        const QImage drawn = pictures::programIcon().convertToFormat(icon.format());
        if (size == 32)
            QCOMPARE(icon, drawn);
        // Enlarged without smoothing: every pixel is one of the drawn icon's pixels.
        if (size >= 32 && size % 32 == 0) {
            const int k = size / 32;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    QCOMPARE(icon.pixel(x, y), drawn.pixel(x / k, y / k));
        }
    }

    void installedProgramShowsADocumentFromAnotherDirectory_data()
    {
        QTest::addColumn<QStringList>("folders"); // in the start folder
        QTest::newRow("an empty start folder") << QStringList();
        QTest::newRow("a folder named like the document") << QStringList { "Sousa.txt" };
    }

    // Started from a directory without documents, the installed program finds them where they
    // were installed and shows one: 操作説明 from the help menu, its text in the white text box.
    // A folder of the document's name in the start folder does not hide it.
    void installedProgramShowsADocumentFromAnotherDirectory()
    {
        QFETCH(QStringList, folders);
        QVERIFY(QFileInfo(installed("share/sansu-zukai/Sousa.txt")).isFile());
        if (!xStarted) {
            START_X_SESSION(x);
            xStarted = true;
        }
        const QString error = showOperatingInstructions(x, installed("bin/sansu-zukai"), folders);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
};

SANSU_TEST(InstallTest)
#include "tst_install.moc"
