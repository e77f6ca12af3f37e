#include "print/textprinter.h"

#include "print/printtarget.h"

#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace {

QStringList linesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // The line end of the last line starts no further line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// Lays the text out on the pages; false when the printer refuses a further page.
bool paint(QPainter& painter, QPrinter& printer, const QString& text)
{
    // The painter's origin is the top-left corner of the printable area.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    for (const QString& line : linesOf(text)) {
        QTextLayout layout(line, painter.font(), &printer);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(page.width());
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine row = layout.lineAt(i);
            if (y > 0 && y + row.height() > page.height()) {
                if (!printer.newPage())
                    return false;
                y = 0;
            }
            row.draw(&painter, QPointF(0, y - row.y()));
            y += row.height();
        }
    }
    return true;
}

} // namespace

bool printText(QPrinter& printer, const QString& text, QString* problem)
{
    // Without any printer Qt has fallen back to a PDF printer without a file, which cannot start.
    const bool noPrinterAtAll = printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    const bool spooled = printer.outputFormat() == QPrinter::NativeFormat;
    QPainter painter;
    const bool begun = painter.begin(&printer);
    const bool painted = begun && paint(painter, printer, text);
    const bool ended = begun && painter.end() && painted;
    // Qt reports every CUPS job as sent; the spooler's own answer decides.
    PrintFailure failure;
    if (spooled)
        failure = DefaultPrinter().close(ended);
    else if (!ended)
        failure = noPrinterAtAll ? noPrinterReason() : QString();
    if (!failure)
        return true;
    *problem = failureMessage(failure);
    return false;
}
