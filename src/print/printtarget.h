#pragma once

#include <QString>

#include <optional>

class QPrinter;

// Why a print did not happen; an empty text when the reason is not known.
using PrintFailure = std::optional<QString>;

// The reason given when no printer is set up at all.
QString noPrinterReason();
// What the user is told of a failed print: that it failed, and why on a line of its own when known.
QString failureMessage(const PrintFailure& failure);

// Where a page goes. The real one is the default printer; tests print to a PDF file.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // Points the printer at the target before anything is drawn.
    virtual PrintFailure open(QPrinter& printer) = 0;
    // Once the painter has ended; handedOver is false when it could not begin or end.
    virtual PrintFailure close(bool handedOver) = 0;
};

// The platform's default printer through CUPS. Qt reports every CUPS job as sent, so the
// spooler's own last answer, read in this thread right after the painter ended, decides.
class DefaultPrinter : public PrintTarget {
public:
    PrintFailure open(QPrinter& printer) override;
    PrintFailure close(bool handedOver) override;
};
