/*
 * Asks for the print settings with a QPrintDialog that works directly on the caller's printer, and
 * reports whether the user accepted.
 */
#include "widgets/printchooser.h"

#include <QPrintDialog>
#include <QPrinter>

bool QtPrintChooser::choose(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 5);
    printer.setFromTo(1, 1);
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    return dialog.exec() == QDialog::Accepted;
}
