#include "dialogs/documentviewer.h"

#include "dialogs/documentloader.h"
#include "print/textprinter.h"
#include "widgets/messagebox.h"
#include "widgets/printchooser.h"
#include "widgets/uistyle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

#include <array>

namespace {

const std::array<ViewerDesign, 5> designs = { {
    { "About", "", 0xFFFF80, QRect(75, 330, 9480, 6465), QRect(0, 600, 9495, 5655), QRect(6480, 120, 1215, 375),
        QRect(8040, 120, 1215, 375), "AbtKX24.txt", "" },
    { "MyPROG", "私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ", 0x00C000, QRect(30, 360, 9510, 6600), QRect(0, 600, 9495, 5655),
        QRect(6360, 120, 1215, 375), QRect(7920, 120, 1335, 375), "MyPROG.txt", "Text1" },
    { "SaiHaihu", "このソフトのコピーなどについて", 0xFFC0C0, QRect(-90, 465, 9645, 6345), QRect(0, 600, 9495, 5535),
        QRect(5760, 120, 1455, 375), QRect(7920, 120, 1455, 375), "Saihaihu.txt", "" },
    { "Sousa", "操作説明", 0xC0E0FF, QRect(30, 375, 9480, 6450), QRect(0, 600, 9495, 5535), QRect(5880, 120, 1455, 375),
        QRect(7800, 120, 1455, 375), "Sousa.txt", "" },
    { "Jugyo", "授業での活用例", 0xC0C000, QRect(75, 525, 9495, 6525), QRect(0, 600, 9495, 5655),
        QRect(5760, 120, 1455, 375), QRect(7800, 120, 1455, 375), "JgyoKX24.txt", "" },
} };

// The heading of the notes on the program, whose title bar stays empty.
constexpr Colour headingText = 0xFFFFC0;
constexpr Colour headingBackground = 0xC0C000;

void place(QWidget* control, const QRect& r)
{
    ui::place(control, r.x(), r.y(), r.width(), r.height());
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& r)
{
    QPushButton* button = ui::button(parent, name, text);
    button->setAutoDefault(false);
    place(button, r);
    return button;
}

PrintChooser& platformPrintChooser()
{
    static QtPrintChooser chooser;
    return chooser;
}

} // namespace

const ViewerDesign& viewerDesign(Document document)
{
    return designs.at(std::size_t(document));
}

DocumentViewer::DocumentViewer(Document document, QWidget* parent, MessageBox* messages, PrintChooser* printChooser)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , design(viewerDesign(document))
    , messages(messages ? *messages : platformMessageBox())
    , printChooser(printChooser ? *printChooser : platformPrintChooser())
{
    setObjectName(design.name);
    // Qt fills an empty title bar with the application's name; a space keeps it blank.
    const QString caption = QString::fromUtf8(design.caption);
    setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    ui::setBackground(this, design.background);

    if (document == Document::About) {
        Label1 = new QLabel("このプログラムについて", this);
        Label1->setObjectName("Label1");
        ui::setBackground(Label1, headingBackground);
        ui::setTextColour(Label1, headingText);
        Label1->setFont(ui::systemFont(13.5, true));
        ui::place(Label1, 120, 120, 3135, 255);
    }
    Text1 = new QPlainTextEdit(QString::fromUtf8(design.designText), this);
    Text1->setObjectName("Text1");
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab walks the focus order Text1, "ｷｬﾝｾﾙ", "印　刷" instead of typing a tab.
    Text1->setTabChangesFocus(true);
    place(Text1, design.text);
    Command2 = makeButton(this, "Command2", "印　刷", design.print);
    Command1 = makeButton(this, "Command1", "ｷｬﾝｾﾙ", design.cancel);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this, &DocumentViewer::print);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);

    ui::placeWindow(this, design.window.x(), design.window.y(), design.window.width(), design.window.height());
    setWindowState(windowState() | Qt::WindowMaximized);
    load();
    Text1->setFocus();
}

void DocumentViewer::load()
{
    const DocumentText document = readDocument(QString::fromUtf8(design.fileName));
    if (document.outcome == DocumentText::Outcome::Loaded)
        Text1->setPlainText(document.text);
    else
        messages.tell(parentWidget(), document.message);
}

void DocumentViewer::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(design.fileName)); // names the job in the spooler
    if (!printChooser.choose(printer, this))
        return;
    QString problem;
    if (!printText(printer, Text1->toPlainText(), &problem))
        messages.tell(this, problem);
}

void DocumentViewer::closeEvent(QCloseEvent* event)
{
    // Only "ｷｬﾝｾﾙ" closes the viewer; it reaches here no close event (QDialog eats its own).
    event->ignore();
}

void DocumentViewer::keyPressEvent(QKeyEvent* event)
{
    // Escape would reject the dialog; the viewer has no such way out.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showAboutViewer(QWidget* parent)
{
    DocumentViewer viewer(Document::About, parent);
    viewer.exec();
}
