#include "installedprogram.h"
#include "resources/pictures.h"

#include "testregistry.h"
#include "xsession.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The locales each language's texts go under in the desktop entry and the listing, as desktops
// and software centres match them against LANG.
const char* const translatedLocales[] = { "en", "ko", "zh_CN", "zh_SG" };

const QRegularExpression kana(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{FF61}-\\x{FF9F}]"));

} // namespace

// `cmake --install` into a fresh prefix, then the installed program, started elsewhere.
class InstallTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir prefix;
    XSession x;
    // Set by the first data row that needs the X server. The test function runs once per row, so
    // without this flag the second row would start the session again.
    bool xStarted = false;

    QString installed(const QString& path) const { return prefix.filePath(path); }

private slots:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        QProcess install;
        // CMake's errors go to stderr; merged, they appear in the failure message below.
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

    // Every text of the entry and of its two actions in each language, none left Japanese.
    void desktopEntryInEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* locale : translatedLocales)
            QTest::newRow(locale) << locale;
    }

    void desktopEntryInEveryLanguage()
    {
        QFETCH(QString, locale);
        QFile file(installed("share/applications/io.github.sansu_zukai.SansuZukai.desktop"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRegularExpression text(QStringLiteral("^(Name|Comment|Keywords)(?:\\[([^]]+)\\])?=(.*)$"));
        QString group;
        QMap<QString, QString> japanese, translated; // "[group]key" → text
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (line.startsWith('['))
                group = line;
            const QRegularExpressionMatch m = text.match(line);
            if (m.hasMatch() && m.captured(2).isEmpty())
                japanese[group + m.captured(1)] = m.captured(3);
            else if (m.hasMatch() && m.captured(2) == locale)
                translated[group + m.captured(1)] = m.captured(3);
        }
        QCOMPARE(japanese.size(), 5);
        QCOMPARE(translated.keys(), japanese.keys());
        for (const QString& key : translated.keys()) {
            QVERIFY2(!translated[key].isEmpty() && translated[key] != japanese[key], qPrintable(key));
            QVERIFY2(!translated[key].contains(kana), qPrintable(key + ": " + translated[key]));
        }
    }

    // The listing for software centres: each language has a translation right after every text
    // (name, summary, developer, paragraphs, list items, keywords, the screenshot's caption) and
    // is in the list of languages.
    void listingInEveryLanguage_data() { desktopEntryInEveryLanguage_data(); }

    void listingInEveryLanguage()
    {
        QFETCH(QString, locale);
        QFile file(installed("share/metainfo/io.github.sansu_zukai.SansuZukai.metainfo.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        const QStringList texts = { "name", "summary", "developer_name", "p", "li", "keyword", "caption" };
        QStringList japanese, translated, languages;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString element = xml.name().toString();
            const QString language = xml.attributes().value("http://www.w3.org/XML/1998/namespace", "lang").toString();
            if (element == "lang") {
                languages << xml.readElementText();
            } else if (texts.contains(element) && language.isEmpty()) {
                japanese << element;
            } else if (texts.contains(element) && language == locale) {
                translated << element;
                const QString text = xml.readElementText();
                QVERIFY2(!text.isEmpty() && !text.contains(kana), qPrintable(element + ": " + text));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(japanese.size() > 10);
        QCOMPARE(translated, japanese);
        QVERIFY2(languages.contains("ja") && languages.contains(locale), qPrintable(languages.join(' ')));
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
        // A missing or unreadable file gives a null image of size 0x0, so the size comparison
        // reports it.
        const QImage icon(installed(QString("share/icons/hicolor/%1x%1/apps/sansu-zukai.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        // QImage's == is false for differing pixel formats, so the drawn icon first takes the
        // format of the loaded one.
        const QImage drawn = pictures::programIcon().convertToFormat(icon.format());
        if (size == 32)
            QCOMPARE(icon, drawn);
        // Enlarged without smoothing: every pixel is one of the drawn icon's pixels.
        if (size >= 32 && size % 32 == 0) {
            // k is 1, 2, 4 or 8 here; 16 and 48 are checked for size only. At 256, k is 8, and
            // pixel (255, 8) must equal drawn pixel (31, 1).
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
