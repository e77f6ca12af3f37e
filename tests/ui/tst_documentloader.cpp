/*
 * Checks how a document is found, decoded to text with CR LF line ends, or refused with a message.
 * Table-driven tests lay out temporary folders, call readDocument() and compare the outcome, text
 * and message; others hand bytes straight to loadDocument() or decodeCp932(). The decoder is also
 * held against glibc's iconv, pair by pair. The later tests read the documents in the build tree,
 * compare them with their UTF-8 sources and look for the main window's menu captions in the
 * operating instructions. A method ending in _data fills the rows its namesake fetches, so column
 * names and types must agree between the two.
 */
#include "dialogs/documentloader.h"
#include "figure/figuresettings.h"
#include "mainwindow/form1.h"

#include "asnobody.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <iconv.h>

using Outcome = DocumentText::Outcome;

namespace {

// What a directory of the search holds under the document's name.
enum class Entry { Nothing, Folder, Locked, Readable, TooLarge };

const QString tooLarge = "ファイルが大きすぎます。終了します。";

// A file that can't be opened and an empty file both give an empty array, so a caller that needs
// the content must check for emptiness first.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check returns from this helper alone: the test is marked as failed, but its caller runs
// on. The file is closed on return, so the bytes are on disk before the loader opens it.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// glibc's own CP932 converter, as a second opinion on one sequence.
QString iconvCp932(QByteArrayView bytes)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    char16_t out[8];
    // iconv() takes a non-const input pointer although it only reads the bytes, hence the cast.
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    // iconv() moves both pointers on and counts both sizes down, so what is left over tells how
    // much was read and written.
    const size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // An invalid or incomplete sequence becomes one U+FFFD, the same form decodeCp932() gives for
    // an unassigned pair, so the two results can be compared directly.
    if (r == size_t(-1) || inLeft != 0)
        return QString(QChar(0xFFFD));
    // The bytes used, halved, are the UTF-16 units: one character leaves 14 of the 16 bytes, and
    // (16 - 14) / 2 = 1.
    return QString::fromUtf16(out, qsizetype((sizeof out - outLeft) / 2));
}

} // namespace

// The test tables store their columns through Qt's meta-type system, which has to know both enums.
// The macro belongs at global scope, so it stands after the unnamed namespace.
Q_DECLARE_METATYPE(DocumentText::Outcome)
Q_DECLARE_METATYPE(Entry)

class DocumentLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void loading_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // written to the file; empty name means no file
        QTest::addColumn<bool>("asDirectory");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        // Two bytes short of the limit: with CR LF the file is exactly at the limit and must load,
        // and with one more 'a' it is one byte over and must be refused.
        const QByteArray limitLine = QByteArray(documentSizeLimit - 2, 'a');
        QTest::newRow("31000 bytes load") << limitLine + "\r\n"
                                          << false << Outcome::Loaded << QString(limitLine) + "\r\n"
                                          << "";
        QTest::newRow("31001 bytes are too large") << limitLine + "a\r\n"
                                                   << false << Outcome::TooLarge << "" << tooLarge;
        // An empty file counts as loaded, not missing, and gets no line end added.
        QTest::newRow("empty file") << QByteArray() << false << Outcome::Loaded << ""
                                    << "";
        // A last line that isn't closed gets a CR LF of its own.
        QTest::newRow("last line without line end")
            << QByteArray("abc\r\ndef") << false << Outcome::Loaded << "abc\r\ndef\r\n"
            << "";
        QTest::newRow("CR LF") << QByteArray("a\r\n\r\nb\r\n") << false << Outcome::Loaded << "a\r\n\r\nb\r\n"
                               << "";
        QTest::newRow("LF") << QByteArray("a\n\nb\n") << false << Outcome::Loaded << "a\r\n\r\nb\r\n"
                            << "";
        QTest::newRow("CR") << QByteArray("a\r\rb\r") << false << Outcome::Loaded << "a\r\n\r\nb\r\n"
                            << "";
        // Read from the left, the line ends are LF, CR LF and CR, so three come out. Taking LF CR
        // as a pair would give only two.
        QTest::newRow("mixed line ends") << QByteArray("a\n\r\n\rb") << false << Outcome::Loaded << "a\r\n\r\n\r\nb\r\n"
                                         << "";
        // What follows 0x1A is dropped, and the cut-off line "b" still gets its line end. The
        // literal is split because "\x1Ac" would be read as one longer hex escape.
        QTest::newRow("0x1A ends the text") << QByteArray("a\r\nb\x1A"
                                                          "c\r\n")
                                            << false << Outcome::Loaded << "a\r\nb\r\n"
                                            << "";
        // With nothing before the mark the text is empty, just as for an empty file.
        QTest::newRow("0x1A first") << QByteArray("\x1A"
                                                  "abc")
                                    << false << Outcome::Loaded << ""
                                    << "";
        // あ, a stray 0x80, a lead byte before CR LF, 0xFF, an unassigned pair, a lead before a
        // space, a lead byte at the very end.
        QTest::newRow("invalid CP932") << QByteArray("\x82\xA0\x80\x82\r\n\xFF\x85\x40\x82 \x82") << false
                                       << Outcome::Loaded << "あ\uFFFD\uFFFD\r\n\uFFFD\uFFFD\uFFFD \uFFFD\r\n"
                                       << "";
        // Each of these characters is a single byte in CP932, so five bytes give five characters.
        QTest::newRow("half-width katakana")
            << QByteArray("\xB7\xAC\xDD\xBE\xD9") << false << Outcome::Loaded << "ｷｬﾝｾﾙ\r\n"
            << "";
        // ①, the ideographic space, ～ and － as CP932 has them, a backslash.
        QTest::newRow("NEC and Windows characters")
            << QByteArray("\x87\x40\x81\x40\x81\x60\x81\x7C\\") << false << Outcome::Loaded << "①　～－\\\r\n"
            << "";
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF"
                                                      "円の面積\n")
                                        << false << Outcome::Loaded << "円の面積\r\n"
                                        << "";
        // With no BOM to announce it, UTF-8 has to be recognised from the bytes themselves.
        QTest::newRow("UTF-8 without BOM")
            << QString("円の面積\r\n①ｷｬﾝｾﾙ").toUtf8() << false << Outcome::Loaded << "円の面積\r\n①ｷｬﾝｾﾙ\r\n"
            << "";
        // The BOM settles the encoding: a bad byte is replaced by U+FFFD and doesn't send the
        // whole text to the CP932 decoder.
        QTest::newRow("UTF-8 with BOM and a bad byte") << QByteArray("\xEF\xBB\xBF"
                                                                     "a\xFF"
                                                                     "b")
                                                       << false << Outcome::Loaded << "a\uFFFDb\r\n"
                                                       << "";
        QTest::newRow("HTML stays markup")
            << QByteArray("<b>\x91\xBE\x8E\x9A</b><br>\r\n") << false << Outcome::Loaded << "<b>太字</b><br>\r\n"
            << "";
        // The bytes column is unused here, since loading() writes no file when the expected
        // outcome is Missing.
        QTest::newRow("missing file") << QByteArray() << false << Outcome::Missing << ""
                                      << "ファイル「doc.txt」が見つかりません。";
        QTest::newRow("a directory") << QByteArray() << true << Outcome::Unreadable << ""
                                     << "ファイル「doc.txt」を読むことができません。";
    }

    void loading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asDirectory);
        QFETCH(Outcome, outcome);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.txt");
        // The folder case comes first because its expected outcome is Unreadable, which would
        // otherwise lead to a file being written.
        if (asDirectory)
            QVERIFY(QDir(dir.path()).mkdir("doc.txt"));
        else if (outcome != Outcome::Missing)
            write(path, bytes);

        const DocumentText document = readDocument("doc.txt", { dir.path() });
        QCOMPARE(document.outcome, outcome);
        QCOMPARE(document.text, text);
        QCOMPARE(document.message, message);
    }

    // The first folder stays empty, so the search must pass it and stop at the second. Once that
    // file is removed, the same list must lead to the third, which shows that each call searches
    // afresh.
    void firstDirectoryThatHasTheFileWins()
    {
        QTemporaryDir first, second, third;
        write(second.filePath("doc.txt"), "second");
        write(third.filePath("doc.txt"), "third");
        const QStringList dirs = { first.path(), second.path(), third.path() };
        QCOMPARE(readDocument("doc.txt", dirs).text, QString("second\r\n"));
        QVERIFY(QFile::remove(second.filePath("doc.txt")));
        QCOMPARE(readDocument("doc.txt", dirs).text, QString("third\r\n"));
    }

    void search_data()
    {
        QTest::addColumn<QList<Entry>>("entries"); // a readable file holds "dir<its place>"
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        using enum Entry;
        const QString cannotRead = "ファイル「doc.txt」を読むことができません。";
        QTest::newRow("a folder is passed over")
            << QList { Folder, Readable, Readable } << Outcome::Loaded << "dir2\r\n"
            << "";
        QTest::newRow("a locked file is passed over")
            << QList { Locked, Readable, Readable } << Outcome::Loaded << "dir2\r\n"
            << "";
        QTest::newRow("a folder and a locked file are passed over")
            << QList { Folder, Locked, Readable } << Outcome::Loaded << "dir3\r\n"
            << "";
        QTest::newRow("a readable stray file wins")
            << QList { Readable, Readable, Readable } << Outcome::Loaded << "dir1\r\n"
            << "";
        // A file over the limit can be read, so it ends the search with a refusal even though good
        // files follow.
        QTest::newRow("a too large stray file wins")
            << QList { TooLarge, Readable, Readable } << Outcome::TooLarge << "" << tooLarge;
        QTest::newRow("only a folder") << QList { Folder, Nothing, Nothing } << Outcome::Unreadable << "" << cannotRead;
        // Something unreadable is reported as such wherever it lies in the search; empty folders
        // before or after it don't turn the outcome into Missing.
        QTest::newRow("only a folder, last")
            << QList { Nothing, Nothing, Folder } << Outcome::Unreadable << "" << cannotRead;
        QTest::newRow("a folder and a locked file")
            << QList { Folder, Nothing, Locked } << Outcome::Unreadable << "" << cannotRead;
        QTest::newRow("nothing anywhere") << QList { Nothing, Nothing, Nothing } << Outcome::Missing << ""
                                          << "ファイル「doc.txt」が見つかりません。";
    }

    // Only a regular file that can be read counts; the search goes on past anything else.
    void search()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(Outcome, outcome);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Owns the temporary folders, which are deleted along with it, so it has to live until
        // readDocument() has returned.
        std::vector<std::unique_ptr<QTemporaryDir>> dirs;
        QStringList paths;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // The reference points into the list and holds only until the next emplace_back, which
            // comes with the next round of the loop.
            const QString& path = paths.emplace_back(dirs.emplace_back(std::make_unique<QTemporaryDir>())->path());
            // Open to the unprivileged user, who must find the files to be refused them.
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther | QFile::ExeOther));
            const QString file = QDir(path).filePath("doc.txt");
            switch (entries.at(i)) {
            case Entry::Nothing:
                break;
            case Entry::Folder:
                QVERIFY(QDir(path).mkdir("doc.txt"));
                break;
            case Entry::Locked:
                write(file, "locked");
                // No permission bits at all, not even for the owner. This has to follow the
                // writing, which needs access itself.
                QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
                break;
            case Entry::Readable:
                // Places count from 1: the entry at index 1 holds "dir2", which loads as "dir2"
                // and CR LF.
                write(file, "dir" + QByteArray::number(i + 1));
                break;
            case Entry::TooLarge:
                write(file, QByteArray(documentSizeLimit + 1, 'a'));
                break;
            }
        }

        // The superuser can read a file whatever its permission bits, so the locked entries need
        // an unprivileged user. Declared after dirs, this object is destroyed before the folders
        // are deleted.
        AsNobody nobody;
        const DocumentText document = readDocument("doc.txt", paths);
        QCOMPARE(document.outcome, outcome);
        QCOMPARE(document.text, text);
        QCOMPARE(document.message, message);
    }

    void searchOrder()
    {
        const QStringList dirs = documentDirectories();
        QCOMPARE(dirs.size(), 4);
        QCOMPARE(dirs.at(0), QDir::currentPath());
        QCOMPARE(dirs.at(1), QCoreApplication::applicationDirPath());
        // The data folder of an installed tree, seen from its bin folder, then where it was configured.
        const QDir parent(QCoreApplication::applicationDirPath() + "/..");
        // cleanPath() resolves the ".." in the text of the path, so a program in /x/bin gives
        // /x/share/sansu-zukai.
        QCOMPARE(dirs.at(2), QDir::cleanPath(parent.filePath("share/sansu-zukai")));
        // Only the ending is compared, as the front depends on the configured location.
        QVERIFY2(dirs.at(3).endsWith("/share/sansu-zukai"), qPrintable(dirs.at(3)));
    }

    void realShiftJisFile()
    {
        const QString base = "/usr/lib/python3.11/test/cjkencodings/";
        const QByteArray sjis = readAll(base + "shift_jis.txt");
        const QByteArray utf8 = readAll(base + "shift_jis-utf8.txt");
        // Missing sample files come back empty from readAll(), and the message names the package
        // to install.
        QVERIFY2(!sjis.isEmpty() && !utf8.isEmpty(), "install libpython3.11-testsuite");
        const DocumentText document = loadDocument(sjis);
        QCOMPARE(document.outcome, Outcome::Loaded);
        // The UTF-8 twin has LF line ends, while loaded text has CR LF.
        QCOMPARE(document.text, QString::fromUtf8(utf8).replace("\n", "\r\n"));
    }

    void everyDoubleByteSequenceAsGlibcDecodesIt()
    {
        int valid = 0;
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            // These values don't lead a pair in CP932; the half-width katakana among them are
            // single bytes. That leaves 60 lead bytes with 188 trail bytes each, 11280 pairs in
            // all.
            if (lead >= 0xA0 && lead <= 0xDF)
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (trail == 0x7F)
                    continue;
                const char pair[2] = { char(lead), char(trail) };
                const QString expected = iconvCp932(QByteArrayView(pair, 2));
                const QString actual = decodeCp932(QByteArrayView(pair, 2));
                // Stops at the first difference and prints the pair and the first UTF-16 unit of
                // each result in hexadecimal.
                if (actual != expected)
                    QFAIL(qPrintable(QString("%1 %2: %3 instead of %4")
                                         .arg(lead, 2, 16)
                                         .arg(trail, 2, 16)
                                         .arg(actual.at(0).unicode(), 4, 16)
                                         .arg(expected.at(0).unicode(), 4, 16)));
                valid += actual != QString(QChar(0xFFFD));
            }
        }
        // JIS X 0208, the NEC and IBM extensions and the user-defined area of CP932.
        QCOMPARE(valid, 9604);
    }

    // The desktop's documents and the page's own, each as it is shipped or embedded.
    void shippedDocuments_data()
    {
        QTest::addColumn<QString>("shippedPath");
        QTest::addColumn<QString>("sourcePath");
        QTest::addColumn<bool>("utf8"); // a translation's, <Name>.<tag>.txt
        for (const char* name : { "AbtKX24.txt", "MyPROG.txt", "Saihaihu.txt", "Sousa.txt", "JgyoKX24.txt" }) {
            QTest::addRow("%s", name) << QString(SANSU_BINARY_DIR "/src/") + name
                                      << QString(SANSU_SOURCE_DIR "/src/resources/documents/") + name << false;
            // The page has documents of the same names in its own folders; the prefix keeps the
            // row names apart.
            QTest::addRow("page %s", name) << QString(SANSU_BINARY_DIR "/web-documents/") + name
                                           << QString(SANSU_SOURCE_DIR "/web/documents/") + name << false;
        }
        // The pattern needs two dots, so it finds names with a tag but not the plain ones listed
        // above. A translation added to the folder is tested without a change here.
        for (const QString& name : QDir(SANSU_SOURCE_DIR "/src/resources/documents").entryList({ "*.*.txt" }))
            QTest::addRow("%s", qPrintable(name))
                << QString(SANSU_BINARY_DIR "/src/") + name
                << QString(SANSU_SOURCE_DIR "/src/resources/documents/") + name << true;
    }

    void shippedDocuments()
    {
        QFETCH(QString, shippedPath);
        QFETCH(QString, sourcePath);
        QFETCH(bool, utf8);
        const QByteArray shipped = readAll(shippedPath);
        const QByteArray source = readAll(sourcePath);
        // Two unreadable files would compare as equal empty texts further down, so this has to
        // come first.
        QVERIFY(!shipped.isEmpty() && !source.isEmpty());
        QVERIFY(shipped.size() <= documentSizeLimit);
        // Equal counts here and in the next check mean that no LF or CR stands alone: "a\n\r\n"
        // has two LFs but only one pair.
        QCOMPARE(shipped.count('\n'), shipped.count("\r\n"));
        QCOMPARE(shipped.count('\r'), shipped.count("\r\n"));
        QVERIFY(shipped.endsWith("\r\n"));
        const QString text = utf8 ? QString::fromUtf8(shipped) : decodeCp932(shipped);
        QVERIFY(!text.contains(QChar(0xFFFD)));
        QCOMPARE(text, QString::fromUtf8(source).replace("\n", "\r\n"));
        // The loader must pick the right encoding by itself and change nothing. It has no line end
        // to add, since the file was found to end with CR LF.
        QCOMPARE(loadDocument(shipped).text, text);
    }

    void operatingInstructionsNameEveryMenuItem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("desktop") << QString(SANSU_BINARY_DIR "/src/Sousa.txt");
        QTest::newRow("page") << QString(SANSU_BINARY_DIR "/web-documents/Sousa.txt");
    }

    void operatingInstructionsNameEveryMenuItem()
    {
        QFETCH(QString, path);
        FigureSettings settings;
        settings.assignStartValues();
        Form1 window(settings);
        const QString sousa = decodeCp932(readAll(path));
        QStringList captions;
        // Collects the caption of each top-level menu and of the items directly in it, as the
        // actions hold them. Separators are left out because they have no caption to look up.
        for (QAction* top : window.menuBar()->actions()) {
            captions << top->text();
            if (QMenu* menu = top->menu())
                for (QAction* item : menu->actions())
                    if (!item->isSeparator())
                        captions << item->text();
        }
        // A fixed count, because the loop below would pass on an empty or shortened list. It
        // changes whenever a menu or an item is added or removed.
        QCOMPARE(captions.size(), 15);
        for (const QString& caption : captions)
            QVERIFY2(sousa.contains("「" + caption + "」"), qPrintable(caption));
    }
};

SANSU_TEST(DocumentLoaderTest)
#include "tst_documentloader.moc"
