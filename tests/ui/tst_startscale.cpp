/*
 * Checks the parsing of three scale sources: the --scale= argument, a user's QT_SCALE_FACTOR and
 * the Xft.dpi value. Each parser returns an optional, which the tests flatten to 0 for "not used"
 * so that it fits a table column. The rows sit on both sides of each limit and include malformed
 * numbers that a lenient parser would accept. Nothing is shared between the tests, and no window
 * is opened.
 */
#include "app/startscale.h"

#include "testregistry.h"

#include <QTest>

#include <vector>

// What `--scale=` on the command line asks for.
class StartScaleTest : public QObject {
    Q_OBJECT

private slots:
    void fromArguments_data()
    {
        // No factor can mean that the fit was asked for or that the value was refused; the
        // badValue column tells these apart.
        QTest::addColumn<QStringList>("arguments");
        // The factor asked for; 0: none, the fit.
        QTest::addColumn<double>("factor");
        // The value refused, as it was given; null: none (an empty value is refused too).
        QTest::addColumn<QString>("badValue");
        QTest::newRow("nothing") << QStringList() << 0.0 << QString();
        QTest::newRow("fit") << QStringList { "--scale=fit" } << 0.0 << QString();
        QTest::newRow("1") << QStringList { "--scale=1" } << 1.0 << QString();
        QTest::newRow("2.25") << QStringList { "--scale=2.25" } << 2.25 << QString();
        QTest::newRow("4") << QStringList { "--scale=4" } << 4.0 << QString();
        QTest::newRow("other arguments around")
            << QStringList { "-display", ":5", "--scale=1.5", "x" } << 1.5 << QString();
        // The later good value wipes out the earlier refusal, so abc is not reported.
        QTest::newRow("the last one counts") << QStringList { "--scale=abc", "--scale=2" } << 2.0 << QString();
        QTest::newRow("fit after a factor") << QStringList { "--scale=2", "--scale=fit" } << 0.0 << QString();
        QTest::newRow("below 1") << QStringList { "--scale=0.5" } << 0.0 << "0.5";
        QTest::newRow("above 4") << QStringList { "--scale=4.25" } << 0.0 << "4.25";
        // The decimal sign is a point whatever the locale; a comma makes the whole value refused,
        // not cut down to 1.
        QTest::newRow("decimal comma") << QStringList { "--scale=1,5" } << 0.0 << "1,5";
        QTest::newRow("a word") << QStringList { "--scale=big" } << 0.0 << "big";
        // An explicit empty QString, not a null one: fromArguments() tests isNull() to decide
        // whether a refusal is expected.
        QTest::newRow("empty") << QStringList { "--scale=" } << 0.0 << QString("");
        QTest::newRow("number and more") << QStringList { "--scale=2x" } << 0.0 << "2x";
        QTest::newRow("negative") << QStringList { "--scale=-2" } << 0.0 << "-2";
        QTest::newRow("no whole part") << QStringList { "--scale=.5" } << 0.0 << ".5";
        QTest::newRow("no fraction after the point") << QStringList { "--scale=2." } << 0.0 << "2.";
        // Checked in one pass: no length overflows the stack (under the sanitizers from 40,000 digits).
        const QString digits(50000, '1');
        // The number is far above 4, so it is refused, and the value reported must still hold all
        // its digits.
        QTest::newRow("50,000 digits") << QStringList { "--scale=" + digits } << 0.0 << digits;
        // An endless 1.555... is 1 + 5/9 = 14/9, so a very long fraction is accepted and must come
        // out at the nearest value.
        QTest::newRow("1. and 100,000 fives")
            << QStringList { "--scale=1." + QString(100000, '5') } << 14.0 / 9 << QString();
    }

    void fromArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(double, factor);
        QFETCH(QString, badValue);
        // texts is complete before any pointer is taken from it and outlives the call below, which
        // reads through those pointers.
        std::vector<QByteArray> texts { "sansu-zukai" };
        for (const QString& a : arguments)
            texts.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& t : texts)
            argv.push_back(t.data());
        const startscale::Request request = startscale::fromArguments(int(argv.size()), argv.data());
        QCOMPARE(request.factor.value_or(0), factor);
        // Tells an empty refused value from none at all; the text comparison that follows treats
        // them as equal.
        QCOMPARE(request.badValue.has_value(), !badValue.isNull());
        QCOMPARE(QString::fromStdString(request.badValue.value_or("")), badValue);
    }

    // A QT_SCALE_FACTOR of the user's: a plain number a real screen needs, or nothing.
    void userFactor_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("factor"); // 0: not used
        QTest::newRow("0.25") << "0.25" << 0.25;
        QTest::newRow("1.5") << "1.5" << 1.5;
        QTest::newRow("8") << "8" << 8.0;
        // 0.2 and 8.5 fall just outside the accepted 0.25 to 8. " 2" and "2x" contain a number
        // within the range, so they show that the whole text has to be a number.
        for (const char* value : { "0.2", "8.5", "0", "100", "-2", "nan", "inf", "1e9", "1e-9", " 2", "2x", "" })
            QTest::addRow("'%s'", value) << value << 0.0;
    }

    void userFactor()
    {
        QFETCH(QString, value);
        QFETCH(double, factor);
        QCOMPARE(startscale::userFactor(value.toStdString()).value_or(0), factor);
    }

    // Xft.dpi: the dots per inch Qt will use, and the device pixel ratio it makes of them.
    void dpi_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("dpi"); // 0: not used
        QTest::addColumn<double>("ratio");
        // 48 / 96 would be 0.5, but the ratio is held at 1. Above 96 it is the plain quotient: 144
        // / 96 = 1.5.
        QTest::newRow("48, never below ratio 1") << "48" << 48 << 1.0;
        QTest::newRow("72") << "72" << 72 << 1.0;
        QTest::newRow("96") << "96" << 96 << 1.0;
        QTest::newRow("144") << "144" << 144 << 1.5;
        QTest::newRow("144.5, rounded as Qt does") << "144.5" << 145 << 145 / 96.0;
        QTest::newRow("192") << "192" << 192 << 2.0;
        QTest::newRow("480") << "480" << 480 << 5.0;
        // 47 and 481 lie one step outside the accepted 48 to 480. 0x90 would be 144 in hexadecimal
        // and +144 has a usable size, so these two are refused for their form.
        for (const char* value : { "47", "481", "1", "0.5", "96000", "192 junk", "0x90", "+144", "-96", "" })
            QTest::addRow("'%s'", value) << value << 0 << 1.0;
    }

    void dpi()
    {
        QFETCH(QString, value);
        QFETCH(int, dpi);
        QFETCH(double, ratio);
        const std::optional<int> dots = startscale::dpi(value.toStdString());
        QCOMPARE(dots.value_or(0), dpi);
        // A refused value is replaced by 96, whose ratio is 96 / 96 = 1; that is why the refused
        // rows expect 1.0.
        QCOMPARE(startscale::ratio(dots.value_or(96)), ratio);
    }
};

SANSU_TEST(StartScaleTest)
#include "tst_startscale.moc"
