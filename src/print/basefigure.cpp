#include "print/basefigure.h"

#include "board/paintersurface.h"
#include "figure/basefigure.h"
#include "figure/units.h"
#include "model/design.h"

#include <QPainter>
#include <QPrinter>

PrintFailure printBaseFigure(const FigureSettings& settings, PrintTarget& target)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(false);
    // Names the job in the spooler, and the file a PDF printer writes.
    printer.setDocName(QString::fromUtf8(
        texts::text(texts::Text::BaseFigureJob).data(), qsizetype(texts::text(texts::Text::BaseFigureJob).size())));
    if (PrintFailure failure = target.open(printer))
        return failure;
    // The page painter starts at the top left of the printable area, in printer dots.
    QPainter painter;
    bool handedOver = painter.begin(&printer);
    if (handedOver) {
        const QRectF area(QPointF(), printer.pageRect(QPrinter::DevicePixel).size());
        PainterSurface page(painter, units::dotsPerTwip(printer.resolution()), area, White);
        drawBaseFigure(page, settings);
        handedOver = painter.end();
    }
    return target.close(handedOver);
}
