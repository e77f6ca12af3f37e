/*
 * Checks how the start language is picked from the command line and the locale variables, how a
 * refused value is worded, and that the built program and Qt's own dialogs then speak the chosen
 * language. Each check runs once per row added by the function of the same name ending in _data.
 * The locale variables and the language in force belong to the whole process, so initTestCase()
 * saves the variables once and cleanup() restores them, along with Japanese, after each row. One
 * test starts the program as a child process; the others call the functions directly.
 */
#include "app/startlanguage.h"
#include "texts/language.h"

#include "testregistry.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// The program's arguments as main() has them.
struct Arguments {
    // The pointers are borrowed from texts, so an Arguments object has to outlive any use of
    // argv(), and texts must not be changed after construction.
    explicit Arguments(const QStringList& arguments)
    {
        // Index 0 holds the program's name, as in main(), so the row's own arguments begin at
        // index 1.
        texts.push_back("sansu-zukai");
        for (const QString& a : arguments)
            texts.push_back(a.toUtf8());
        // The loop variable must be a non-const reference. data() then gives writable memory
        // belonging to the element itself; a copy made for each turn would be destroyed and leave
        // its pointer dangling.
        for (QByteArray& t : texts)
            pointers.push_back(t.data());
    }
    int argc() const { return int(pointers.size()); }
    // No null pointer follows the last entry, so a reader has to stop at argc(), which counts the
    // program's name too: two arguments give 3.
    char** argv() { return pointers.data(); }

    std::vector<QByteArray> texts;
    std::vector<char*> pointers;
};

// All four are cleared before a row sets LANG. In the gettext convention the first three outrank
// LANG, so one left over from the developer's session could decide the result instead.
const QStringList localeVariables = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };

} // namespace

// The language the program starts in: `--lang=` first, else the environment.
class StartLanguageTest : public QObject {
    Q_OBJECT

private:
    // Holds just the variables that were set when the run began. A missing key means the variable
    // was unset, which cleanup() restores as unset rather than as empty.
    QHash<QString, QByteArray> saved;

private slots:
    void initTestCase()
    {
        // qgetenv() gives an empty value both for an unset and for an empty variable, so presence
        // is asked for separately.
        for (const QString& name : localeVariables)
            if (qEnvironmentVariableIsSet(qPrintable(name)))
                saved[name] = qgetenv(qPrintable(name));
    }

    // Qt Test calls this after each row, including one that failed, so no row inherits the
    // environment or language of the one before.
    void cleanup()
    {
        for (const QString& name : localeVariables)
            if (saved.contains(name))
                qputenv(qPrintable(name), saved[name]);
            else
                qunsetenv(qPrintable(name));
        // The order matters: applyToQt() takes no argument and goes by the language in force, so
        // Japanese has to be chosen first.
        language::choose(language::japanese);
        startlanguage::applyToQt();
    }

    void choice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang"); // the environment's LANG; the other variables unset
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("refused"); // null: nothing refused
        // The C locale names no language, so ja is what remains. Rows below that use LANG=C
        // therefore expect ja unless an argument is accepted.
        QTest::newRow("nothing, LANG=C") << QStringList() << "C"
                                         << "ja" << QString();
        QTest::newRow("nothing, LANG=ko_KR.UTF-8") << QStringList() << "ko_KR.UTF-8"
                                                   << "ko" << QString();
        // The ja, zh-Hans and ko rows show the precedence, because LANG asks for English there.
        for (const char* tag : { "ja", "en", "zh-Hans", "ko" })
            QTest::addRow("--lang=%s wins over LANG=en_US", tag)
                << QStringList { QString("--lang=") + tag } << "en_US.UTF-8" << tag << QString();
        QTest::newRow("--lang=ja wins over LANG=zh_CN") << QStringList { "--lang=ja" } << "zh_CN.UTF-8"
                                                        << "ja" << QString();
        // x-long is accepted as a tag although the message for a refused value does not list it.
        QTest::newRow("the test language") << QStringList { "--lang=x-long" } << "C"
                                           << "x-long" << QString();
        QTest::newRow("among other arguments") << QStringList { "--scale=1", "--lang=ko", "-display", ":5" } << "C"
                                               << "ko" << QString();
        QTest::newRow("the last one counts") << QStringList { "--lang=ko", "--lang=en" } << "C"
                                             << "en" << QString();
        // A refused value does not settle the language: the environment is still asked, and zh_SG
        // leads to zh-Hans. The refused text is kept without its --lang= prefix.
        QTest::newRow("fr: the environment's") << QStringList { "--lang=fr" } << "zh_SG"
                                               << "zh-Hans"
                                               << "fr";
        // If en_US were understood as English, the choice would be en; ja shows that the argument
        // had no influence.
        QTest::newRow("a locale is not a tag") << QStringList { "--lang=en_US" } << "C"
                                               << "ja"
                                               << "en_US";
        QTest::newRow("tags are exact") << QStringList { "--lang=EN" } << "ko_KR"
                                        << "ko"
                                        << "EN";
        QTest::newRow("zh-Hant is not offered") << QStringList { "--lang=zh-Hant" } << "C"
                                                << "ja"
                                                << "zh-Hant";
        // The refused column is empty here but not null: a value was given, and it had no
        // characters. The environment decides, so en_GB gives en.
        QTest::newRow("empty") << QStringList { "--lang=" } << "en_GB"
                               << "en"
                               << "";
        // A later accepted value also cancels the refusal: fr is forgotten and nothing is
        // reported.
        QTest::newRow("a good one after a bad one") << QStringList { "--lang=fr", "--lang=ko" } << "C"
                                                    << "ko" << QString();
        // Without the equals sign the two arguments are passed over, so en is neither chosen nor
        // refused.
        QTest::newRow("--lang alone is not the option") << QStringList { "--lang", "en" } << "C"
                                                        << "ja" << QString();
    }

    void choice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        QFETCH(QString, refused);
        for (const QString& name : localeVariables)
            qunsetenv(qPrintable(name));
        qputenv("LANG", lang.toUtf8());
        Arguments a(arguments);
        const startlanguage::Choice choice = startlanguage::choice(a.argc(), a.argv());
        QCOMPARE(QString::fromUtf8(choice.tag.data(), qsizetype(choice.tag.size())), chosen);
        // Checked apart from the text, because the next comparison cannot tell the two cases
        // apart: value_or("") turns no refusal into an empty string, and QString treats null and
        // empty as equal.
        QCOMPARE(choice.refused.has_value(), !refused.isNull());
        QCOMPARE(QString::fromStdString(choice.refused.value_or("")), refused);
    }

    // One line, in Japanese and in English whatever the language, naming the four languages.
    void refusedValueIsNamed_data()
    {
        QTest::addColumn<QString>("tag");
        for (const char* tag : { "ja", "en", "zh-Hans", "ko" })
            QTest::newRow(tag) << tag;
    }

    void refusedValueIsNamed()
    {
        QFETCH(QString, tag);
        // Stops the row if the tag is not accepted, since the comparison below would then say
        // nothing about that language.
        QVERIFY(language::choose(tag.toStdString()));
        QCOMPARE(QString::fromStdString(startlanguage::badValueMessage("fr")),
            "算数図解：--lang=fr は使えません。ja, en, ko, zh-Hans のどれかを指定してください。"
            "(--lang=fr is not offered: give one of ja, en, ko, zh-Hans.)\n");
    }

    // The program's first line, a bad --scale=, already comes in the language --lang= or the
    // environment asks for (a platform that cannot be had ends it before any window).
    void firstLinesInTheLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("LANG=C")
            << QStringList() << "C"
            << "算数図解：--scale=9 は使えません。fit か 1 から 4 までの数（1.5 など）を指定してください。";
        QTest::newRow("--lang=en") << QStringList { "--lang=en" } << "C"
                                   << "Sansu Zukai: --scale=9 cannot be used. Give fit or a number from 1 to 4 (1.5, "
                                      "for example).";
        QTest::newRow("LANG=ko_KR.UTF-8")
            << QStringList() << "ko_KR.UTF-8"
            << "산수 도해: --scale=9 값은 쓸 수 없습니다. fit 또는 1에서 4까지의 수(1.5 등)를 지정하세요.";
        // The bad scale stands before --lang= on the command line and LANG asks for Korean, yet
        // Chinese is expected. The language must therefore be settled before the scale is
        // complained about.
        QTest::newRow("--lang=zh-Hans after --scale=")
            << QStringList { "--lang=zh-Hans" } << "ko_KR.UTF-8"
            << "算术图解：不能使用 --scale=9。请指定 fit 或 1 到 4 之间的数（如 1.5）。";
    }

    void firstLinesInTheLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(QString, firstLine);
        QProcess program;
        // The child gets its own copy of the environment, so this test leaves the variables of the
        // test process alone.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : localeVariables)
            env.remove(name);
        env.insert("LANG", lang);
        program.setProcessEnvironment(env);
        // 9 lies above the highest accepted scale of 4, so each row provokes the same complaint in
        // its own language.
        program.start(
            SANSU_EXECUTABLE, QStringList { "--scale=9" } + arguments + QStringList { "-platform", "nosuch" });
        // Also false if the program could not be started; the 30 seconds turn a hang into a
        // failure.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        // Takes the text before the first newline, so later output, such as Qt's about the
        // platform, does not matter.
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()).section('\n', 0, 0), firstLine);
    }

    // Qt's own colour dialog (the program opens it from the colour options) speaks the language.
    void qtDialogsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en"
                            << "OK"
                            << "Cancel"
                            << "en_US";
        QTest::newRow("ko") << "ko"
                            << "확인"
                            << "취소"
                            << "ko_KR";
        QTest::newRow("ja") << "ja"
                            << "OK"
                            << "キャンセル"
                            << "ja_JP";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "确定"
                                 << "取消"
                                 << "zh_CN";
    }

    void qtDialogsSpeakTheLanguage()
    {
        QFETCH(QString, tag);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        QFETCH(QString, locale);
        QVERIFY(language::choose(tag.toStdString()));
        startlanguage::applyToQt();
        // A default-constructed QLocale is the process-wide default, so applyToQt() must set that
        // as well as the dialog texts: zh-Hans becomes zh_CN.
        QCOMPARE(QLocale().name(), locale);
        // Qt's own widgets, as under a desktop without a platform dialog.
        QColorDialog dialog;
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        // The ampersand marks a keyboard shortcut and is not part of the visible word, so it is
        // removed before comparing.
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text().remove('&'), ok);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), cancel);
    }
};

SANSU_TEST(StartLanguageTest)
#include "tst_startlanguage.moc"
