#pragma once

class QPrinter;
class QWidget;

// Lets the user choose the printer and its settings for one print; false when cancelled.
// Tests put a scripted one in its place.
class PrintChooser {
public:
    virtual ~PrintChooser() = default;
    virtual bool choose(QPrinter& printer, QWidget* parent) = 0;
};

// The platform's print dialog, opened with the page range 1 to 1 (of pages 1 to 5) preselected.
class QtPrintChooser : public PrintChooser {
public:
    bool choose(QPrinter& printer, QWidget* parent) override;
};
