/*
 * Checks the design table through three of its outputs: the focus order of a window, the JSON text
 * handed to the page, and the message for a document that is not found. The JSON is parsed back
 * and compared value by value, so spacing and the order of keys do not matter. The expected values
 * are written out here, so a deliberate change to a caption, a position or the number of windows
 * has to be made in this test as well.
 */
#include "model/design.h"
#include "model/documentrules.h"

#include "testregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class DesignTest : public QObject {
    Q_OBJECT

private slots:
    // Labels, pictures and group boxes take no focus whatever their place in the order.
    void keyboardOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        // The comparison covers order and length, so a control that wrongly gains the focus fails
        // the row just as a swapped pair does.
        QTest::newRow("Form1, labels left out")
            << "Form1" << QStringList { "HScroll1", "HScroll2", "Command1", "Command2", "Command3" };
        QTest::newRow("KelvaOPT") << "KelvaOPT"
                                  << QStringList { "Command1", "Command2", "Command3", "Command4", "Command5",
                                         "Command6" };
        QTest::newRow("a viewer") << "Sousa" << QStringList { "Text1", "Command1", "Command2" };
        QTest::newRow("Kaihatu, the picture button but not its faces")
            << "Kaihatu" << QStringList { "Command1", "PictureButton" };
        QTest::newRow("Bye takes no focus") << "Bye" << QStringList {};
    }

    void keyboardOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        QStringList names;
        for (const std::string& name : design::keyboardOrder(design::window(window.toStdString())))
            names << QString::fromStdString(name);
        QCOMPARE(names, order);
    }

    // The page reads the design as JSON: texts as they stand, colours as CSS writes them.
    void json()
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(design::json()), &error);
        // After a syntax error the lookups below would merely yield empty values; checking the
        // error first shows the real cause.
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray windows = doc.object()["windows"].toArray();
        QCOMPARE(windows.size(), 14);
        QJsonObject form1, scroll;
        // Form1 and HScroll1 are looked up by name, so their place in the arrays is free. Without
        // a match the object stays empty and the next comparison fails.
        for (const auto w : windows)
            if (w.toObject()["name"] == "Form1")
                form1 = w.toObject();
        QCOMPARE(form1["caption"].toString(), QString("算数「図解」　byR.Hollin"));
        QCOMPARE(form1["rect"].toArray(), (QJsonArray { 30, 1830, 9510, 2760 }));
        QCOMPARE(form1["background"].toString(), QString("#000000"));
        QCOMPARE(form1["keyboardOrder"].toArray(),
            (QJsonArray { "HScroll1", "HScroll2", "Command1", "Command2", "Command3" }));
        for (const auto c : form1["controls"].toArray())
            if (c.toObject()["name"] == "HScroll1")
                scroll = c.toObject();
        QCOMPARE(scroll["kind"].toString(), QString("scrollbar"));
        // The first two numbers are the bounds that the accessible description spells out, 3 to
        // 250.
        QCOMPARE(scroll["range"].toArray(), (QJsonArray { 3, 250, 1, 1 }));
        QCOMPARE(scroll["accessibleName"].toString(), QString("等分数"));
        QCOMPARE(scroll["accessibleDescription"].toString(), QString("円を何等分するか（3 から 250）"));
        QCOMPARE(scroll["background"], QJsonValue(QJsonValue::Null));
        // Taken by position: Label19 must be the eighth control, so one inserted before it shifts
        // this index.
        const QJsonObject label19 = form1["controls"].toArray()[7].toObject();
        QCOMPARE(label19["name"].toString(), QString("Label19"));
        // 0x00FFFF80 is red 0x80, green 0xFF, blue 0xFF.
        QCOMPARE(label19["background"].toString(), QString("#80ffff"));
        const QJsonArray menu = form1["menu"].toArray();
        // The whole object is compared, so a key added to or dropped from a menu entry fails here.
        // The caption keeps its access key, (&D), while the accessible name goes without it.
        QCOMPARE(menu[1].toObject(),
            (QJsonObject { { "name", "IDM_Sunpou" }, { "level", 1 }, { "caption", "寸法を表示(&D)" },
                { "shortcut", "" }, { "command", "toggleDimensions" }, { "opens", "" }, { "checkable", true },
                { "accessibleName", "寸法を表示" } }));
        QCOMPARE(menu[2].toObject()["caption"].toString(), QString("黒板を画像で保存(&S)…"));
        QCOMPARE(menu[2].toObject()["checkable"].toBool(), false);
        QCOMPARE(menu[3].toObject()["name"].toString(), QString("IDM_HSP1"));
        // This entry has a real shortcut, Ctrl+E, kept apart from the access key &E in its
        // caption, and names the window it opens.
        QCOMPARE(menu[4].toObject(),
            (QJsonObject { { "name", "IDM_Syuryo" }, { "level", 1 }, { "caption", "終了(&E)" },
                { "shortcut", "Ctrl+E" }, { "command", "askToEnd" }, { "opens", "Syuryo" }, { "checkable", false },
                { "accessibleName", "" } }));
        QCOMPARE(doc.object()["pictureFileName"].toString(), QString("黒板.png"));
    }

    // The viewers' messages name the file.
    void documentMessages()
    {
        QCOMPARE(QString::fromStdString(documents::missingMessage("Sousa.txt")),
            QString("ファイル「Sousa.txt」が見つかりません。"));
    }
};

SANSU_TEST(DesignTest)
#include "tst_design.moc"
