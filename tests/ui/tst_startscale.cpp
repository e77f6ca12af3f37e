/*
 * Runs startscale::fromArguments on made-up command lines and checks both halves of its answer:
 * the factor and the value it refused. The table gives the arguments after the program name; the
 * test puts a name in front and builds an argc/argv pair, as main would receive it. A row expects
 * a factor, a refused value, or neither, which means the fit.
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
        // The earlier abc leaves no refused value behind: the last option alone decides.
        QTest::newRow("the last one counts") << QStringList { "--scale=abc", "--scale=2" } << 2.0 << QString();
        QTest::newRow("fit after a factor") << QStringList { "--scale=2", "--scale=fit" } << 0.0 << QString();
        QTest::newRow("below 1") << QStringList { "--scale=0.5" } << 0.0 << "0.5";
        QTest::newRow("above 4") << QStringList { "--scale=4.25" } << 0.0 << "4.25";
        QTest::newRow("decimal comma") << QStringList { "--scale=1,5" } << 0.0 << "1,5";
        QTest::newRow("a word") << QStringList { "--scale=big" } << 0.0 << "big";
        // QString("") is empty but not null, so this row expects a refused value, unlike the rows
        // with QString().
        QTest::newRow("empty") << QStringList { "--scale=" } << 0.0 << QString("");
        QTest::newRow("number and more") << QStringList { "--scale=2x" } << 0.0 << "2x";
        QTest::newRow("negative") << QStringList { "--scale=-2" } << 0.0 << "-2";
    }

    void fromArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(double, factor);
        QFETCH(QString, badValue);
        std::vector<QByteArray> texts { "sansu-zukai" };
        for (const QString& a : arguments)
            texts.push_back(a.toUtf8());
        // The pointers lead into texts, so texts is complete before they are taken and outlives
        // the call.
        std::vector<char*> argv;
        for (QByteArray& t : texts)
            argv.push_back(t.data());
        const startscale::Request request = startscale::fromArguments(int(argv.size()), argv.data());
        QCOMPARE(request.factor.value_or(0), factor);
        // A null and an empty QString compare equal, so the next check alone could not tell "none"
        // from a refused empty value.
        QCOMPARE(request.badValue.has_value(), !badValue.isNull());
        QCOMPARE(QString::fromStdString(request.badValue.value_or("")), badValue);
    }
};

SANSU_TEST(StartScaleTest)
#include "tst_startscale.moc"
