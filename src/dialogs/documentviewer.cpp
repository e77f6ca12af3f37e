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

QPushButton* makeButton(QWidget* parent, const design::Control& design)
{
    QPushButton* button = ui::button(parent, design);
    button->setAutoDefault(false);
    return button;
}

PrintChooser& platformPrintChooser()
{
    static QtPrintChooser chooser;
    return chooser;
}

} // namespace

DocumentViewer::DocumentViewer(
    const design::Window& design, QWidget* parent, MessageBox* messages, PrintChooser* printChooser)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , design(design)
    , messages(messages ? *messages : platformMessageBox())
    , printChooser(printChooser ? *printChooser : platformPrintChooser())
{
    ui::applyDesign(this, design);
    // Qt fills an empty title bar with the application's name; a space keeps it blank.
    const QString caption = QString::fromUtf8(design.caption);
    if (caption.isEmpty())
        setWindowTitle(QStringLiteral(" "));

    if (const design::Control* heading = design::findControl(design, "Label1"))
        Label1 = ui::label(this, *heading);
    const design::Control& text = design::control(design, "Text1");
    Text1 = new QPlainTextEdit(QString::fromUtf8(text.text), this);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab walks the focus order Text1, "ｷｬﾝｾﾙ", "印　刷" instead of typing a tab.
    Text1->setTabChangesFocus(true);
    ui::applyDesign(Text1, text);
    // Assistive technology reads the window and its text by the caption, or where the title bar
    // is empty by the heading.
    if (!caption.isEmpty()) {
        setAccessibleName(caption);
        Text1->setAccessibleName(caption);
    }
    Command2 = makeButton(this, design::control(design, "Command2"));
    Command1 = makeButton(this, design::control(design, "Command1"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this, &DocumentViewer::print);
    ui::setTabOrder(this, design);

    ui::placeWindow(this, design.rect);
    setWindowState(windowState() | Qt::WindowMaximized);
    load();
    ui::focusFirst(this, design);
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
    DocumentViewer viewer(design::window("About"), parent);
    viewer.exec();
}
