#include "dialogs/textprinter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

namespace {

const QString noPrinter = QStringLiteral("プリンターが見つかりません。プリンターを設定してから印刷してください。");
const QString printFailed = QStringLiteral("印刷できませんでした。プリンターの設定を確かめてください。");

QStringList linesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // The line end of the last line starts no further line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

} // namespace

bool printText(QPrinter& printer, const QString& text, QString* problem)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        // Without any printer Qt falls back to a PDF printer without a file, which cannot start.
        const bool none = printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty();
        *problem = none ? noPrinter : printFailed;
        return false;
    }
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
                if (!printer.newPage()) {
                    painter.end();
                    *problem = printFailed;
                    return false;
                }
                y = 0;
            }
            row.draw(&painter, QPointF(0, y - row.y()));
            y += row.height();
        }
    }
    if (!painter.end()) {
        *problem = printFailed;
        return false;
    }
    return true;
}
