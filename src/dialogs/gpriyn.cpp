/*
 * Builds the print question from its design and, on Command1, prints the base figure and closes.
 * The shorter constructor only supplies the default printer and the platform's message box.
 */
#include "dialogs/gpriyn.h"

#include "print/basefigure.h"
#include "print/printtarget.h"
#include "widgets/messagebox.h"
#include "widgets/uistyle.h"

#include <QLabel>
#include <QPushButton>

namespace {

PrintTarget& defaultPrinter()
{
    // Created on the first call and kept until the program ends, because the dialog stores only a
    // reference to its target.
    static DefaultPrinter printer;
    return printer;
}

} // namespace

GPriYN::GPriYN(const FigureSettings& settings, QWidget* parent)
    : GPriYN(settings, defaultPrinter(), platformMessageBox(), parent)
{
}

GPriYN::GPriYN(const FigureSettings& settings, PrintTarget& target, MessageBox& messages, QWidget* parent)
    : QDialog(parent, ui::dialogFrame)
    , settings(settings)
    , target(target)
    , messages(messages)
{
    const design::Window& d = design::window(GPriYN::realises);
    ui::applyDesign(this, d);
    Label1 = new QLabel(QString::fromUtf8(design::control(d, "Label1").text), this);
    ui::applyDesign(Label1, design::control(d, "Label1"));
    Command1 = ui::button(this, design::control(d, "Command1"));
    Command2 = ui::button(this, design::control(d, "Command2"));
    connect(Command1, &QPushButton::clicked, this, &GPriYN::okClicked);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    ui::placeWindow(this, d.rect);
    ui::focusFirst(this, d);
}

void GPriYN::okClicked()
{
    // A failure tests true and is told over this window. The dialog is accepted either way, so an
    // accepted result does not prove that a page was printed.
    if (const PrintFailure failure = printBaseFigure(settings, target))
        messages.tell(this, failureMessage(failure));
    accept();
}
