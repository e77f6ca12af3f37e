#include "installedprogram.h"
#include "testregistry.h"
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    // -1 stands for a tool that did not start, did not finish in time or crashed; a normal exit
    // gives 0 to 255.
    int exitCode = -1;
    QString output;
};

// A tool's status and its standard output and error together.
Run run(const QString& program, const QStringList& arguments, const QString& directory = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // An empty directory, the default, leaves the tool in the test's own working directory.
    process.setWorkingDirectory(directory);
    process.start(program, arguments);
    // Waits up to five minutes, as packing and lintian can be slow. A tool that cannot be started
    // also ends up here, with the reason in errorString().
    if (!process.waitForFinished(300000))
        return { -1, program + " did not finish: " + process.errorString() };
    // After a crash exitCode() has no meaning, so it is replaced by -1 and cannot pass for
    // success.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAll()) };
}

// Part of the names of the desktop entry and the metainfo file, so a change here must go with a
// change of the installed files.
const QString appId = "io.github.sansu_zukai.SansuZukai";

} // namespace

// `cpack -G DEB` from the build tree, then the package: its control fields, its files, lintian,
// the listing for software centres, and the program run from the package's own layout.
class PackageTest : public QObject {
    Q_OBJECT

private:
    // The package is written to output and unpacked into root. Both directories are deleted with
    // the test object.
    QTemporaryDir output;
    QTemporaryDir root;
    QString package;
    XSession x;

    // Asked for a single field, dpkg-deb prints its value without the name. Further lines of a
    // long field stay in the result; only white space at the ends is removed.
    QString control(const QString& field) const
    {
        return run("dpkg-deb", { "--field", package, field }).output.trimmed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(output.isValid() && root.isValid());
        // The config file is named relative to the build tree, hence the working directory. -B
        // puts the package into the temporary directory instead of the build tree.
        const Run cpack
            = run(SANSU_CPACK, { "-G", "DEB", "--config", "CPackConfig.cmake", "-B", output.path() }, SANSU_BINARY_DIR);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
        // The architecture is part of the file name, for example sansu-zukai_1.30_amd64.deb, so it
        // is asked of the machine the test runs on.
        const QString architecture = run("dpkg", { "--print-architecture" }).output.trimmed();
        package = output.filePath(QString("sansu-zukai_1.30_%1.deb").arg(architecture));
        // cpack may succeed and still name the file differently, so its existence is checked
        // separately.
        QVERIFY2(QFile::exists(package), qPrintable(cpack.output));
        // -x only unpacks the files: nothing is installed or registered, and no root rights are
        // needed.
        const Run extract = run("dpkg-deb", { "-x", package, root.path() });
        QVERIFY2(extract.exitCode == 0, qPrintable(extract.output));
    }

    void cleanupTestCase() { x.stop(); }

    void controlFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("name") << "Package"
                              << "sansu-zukai";
        // The version also stands in the file name in initTestCase(); a new one has to be entered
        // in both places.
        QTest::newRow("the program's version") << "Version"
                                               << "1.30";
        QTest::newRow("section") << "Section"
                                 << "education";
        QTest::newRow("priority") << "Priority"
                                  << "optional";
        QTest::newRow("architecture") << "Architecture" << run("dpkg", { "--print-architecture" }).output.trimmed();
    }

    void controlFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QCOMPARE(control(field), value);
    }

    void descriptionForTeachers()
    {
        // The first line is the short synopsis, the rest the long description. More than 5 lines
        // means at least five after the synopsis.
        const QStringList lines = control("Description").split('\n');
        QCOMPARE(lines.value(0), "classroom animation showing why a circle's area is radius x radius x pi");
        QVERIFY(lines.size() > 5);
        QVERIFY(control("Description").contains("小学校６年の算数「円の面積」の授業"));
        QVERIFY(control("Maintainer").contains(QRegularExpression("^.+ <[^ ]+@[^ ]+>$")));
    }

    // The libraries from the binary itself, with versions; the font and Qt's translations by name.
    void depends_data()
    {
        // Each value is a regular expression anchored at both ends, so it must match one whole
        // dependency; literal bars, brackets and plus signs are escaped.
        QTest::addColumn<QString>("dependency");
        QTest::newRow("a Japanese font") << "^fonts-ipafont-gothic \\| fonts-noto-cjk$";
        // The font has to be required by itself: the pair in the row above does not match this
        // pattern, since the anchors allow no alternative beside it.
        QTest::newRow("the Chinese and Korean faces") << "^fonts-noto-cjk$";
        QTest::newRow("Qt's Japanese texts") << "^qt6-translations-l10n$";
        // The version bound must be there, and made of digits and dots only. A package name with a
        // suffix, such as libqt6core6t64, would not match.
        for (const char* library :
            { "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6", "libc6", "libstdc\\+\\+6" })
            QTest::newRow(library) << QString("^%1 \\(>= [0-9.]+\\)$").arg(library);
    }

    void depends()
    {
        QFETCH(QString, dependency);
        // Splitting at the comma keeps alternatives joined by a bar together as one entry, which
        // the font's pattern expects.
        const QStringList depends = control("Depends").split(", ");
        QVERIFY2(!depends.filter(QRegularExpression(dependency)).isEmpty(), qPrintable(depends.join(", ")));
    }

    // Every file of the package, owned by root; nothing more.
    void files()
    {
        const Run list = run("dpkg-deb", { "--contents", package });
        QCOMPARE(list.exitCode, 0);
        QStringList files;
        for (const QString& line : list.output.split('\n', Qt::SkipEmptyParts)) {
            // The columns are permissions, owner/group, size, date, time and path; the first,
            // second and last are used.
            const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
            // Stands before the test for directories, so their ownership is checked too.
            QCOMPARE(columns.value(1), "root/root");
            if (!columns.value(0).startsWith('d'))
                files << columns.value(0).left(4) + " " + columns.last();
        }
        files.sort();
        // The list is complete, so a file added to or dropped from the installation must be
        // changed here as well. With the icons and documents below it comes to 9 + 6 + 20 = 35
        // entries.
        QStringList expected = {
            "-rwx ./usr/bin/sansu-zukai",
            "-rw- ./usr/share/applications/" + appId + ".desktop",
            "-rw- ./usr/share/doc/sansu-zukai/changelog.gz",
            "-rw- ./usr/share/doc/sansu-zukai/copyright",
            "-rw- ./usr/share/man/ja/man1/sansu-zukai.1.gz",
            "-rw- ./usr/share/man/ko/man1/sansu-zukai.1.gz",
            "-rw- ./usr/share/man/man1/sansu-zukai.1.gz",
            "-rw- ./usr/share/man/zh_CN/man1/sansu-zukai.1.gz",
            "-rw- ./usr/share/metainfo/" + appId + ".metainfo.xml",
        };
        for (const char* size : { "16x16", "32x32", "48x48", "64x64", "128x128", "256x256" })
            expected << QString("-rw- ./usr/share/icons/hicolor/%1/apps/sansu-zukai.png").arg(size);
        for (const char* document : { "AbtKX24", "JgyoKX24", "MyPROG", "Saihaihu", "Sousa" })
            for (const char* language : { "", ".en", ".ko", ".zh-Hans" })
                expected << QString("-rw- ./usr/share/sansu-zukai/%1%2.txt").arg(document, language);
        // Both lists are sorted, so the order of files within the package does not matter.
        expected.sort();
        QCOMPARE(files, expected);
    }

    // The MIT licence of LICENSE, in Debian's machine-readable form.
    void copyright()
    {
        QFile file(root.filePath("usr/share/doc/sansu-zukai/copyright"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
        QVERIFY(text.contains("\nFiles: *\nCopyright: 2026 算数図解 開発チーム\nLicense: Expat\n"
                              " Permission is hereby granted, free of charge, to any person obtaining a copy\n"));
        // In this format the licence text is indented by one space and an empty line is written as
        // " .".
        QVERIFY(
            text.contains("\n .\n The above copyright notice and this permission notice shall be included in all\n"));
        QVERIFY(text.endsWith("\n SOFTWARE.\n"));
    }

    // No error or warning; of the notes, none that the program resolves its symbols lazily (with
    // everything bound at start, the relocated tables can be made read-only).
    void lintianFindsNoError()
    {
        // --fail-on turns errors and warnings into a failing status. --display-info makes lintian
        // print its notes too; without it the search for the tag below could find nothing to
        // object to.
        const Run lintian = run("lintian", { "--display-info", "--fail-on", "error,warning", package });
        QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.output));
        QVERIFY2(!lintian.output.contains("hardening-no-bindnow"), qPrintable(lintian.output));
    }

    // The listing, its desktop entry and icon as a software centre reads them from the installed tree.
    void softwareCentreListing()
    {
        // --no-net leaves out checks that need the network, so the result does not depend on a
        // connection.
        const Run tree = run("appstreamcli", { "validate-tree", "--no-net", root.path() });
        QVERIFY2(tree.exitCode == 0, qPrintable(tree.output));
        const QString desktop = root.filePath("usr/share/applications/" + appId + ".desktop");
        const Run entry = run("desktop-file-validate", { desktop });
        // The validator can print warnings or hints and still exit with 0, so its output must be
        // empty as well.
        QVERIFY2(entry.exitCode == 0 && entry.output.trimmed().isEmpty(), qPrintable(entry.output));
    }

    void programRunsFromThePackage()
    {
        START_X_SESSION(x);
        // Starts the binary from the unpacked tree, not from the build. The returned text is empty
        // on success and otherwise becomes the failure message.
        const QString error = showOperatingInstructions(x, root.filePath("usr/bin/sansu-zukai"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
};

SANSU_TEST(PackageTest)
#include "tst_package.moc"
