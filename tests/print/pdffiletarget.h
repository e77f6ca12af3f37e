#pragma once

#include "print/printtarget.h"

#include <QPrinter>

// Prints to a PDF file instead of a printer; counts how often it was used.
class PdfFileTarget : public PrintTarget {
public:
    explicit PdfFileTarget(QString path)
        : path(std::move(path))
    {
    }

    PrintFailure open(QPrinter& printer) override
    {
        ++opened;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return std::nullopt;
    }

    PrintFailure close(bool handedOver) override
    {
        ++closed;
        return handedOver ? PrintFailure() : QString();
    }

    QString path;
    int opened = 0;
    int closed = 0;
};
