#pragma once

#include <QString>

class QPrinter;

// Prints a text from the top-left corner of the printable area in the printer's default font:
// a new line at every line end, lines wider than the page wrapped, further pages as needed.
// Returns false with what to tell the user when the print fails.
bool printText(QPrinter& printer, const QString& text, QString* problem);
