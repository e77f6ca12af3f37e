#include "print/printtarget.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {

const QString noPrinter = QStringLiteral("プリンターが設定されていません。");
const QString noSpooler = QStringLiteral("印刷の受付（CUPS）に接続できません。");
const QString refused = QStringLiteral("プリンターが印刷を受け付けませんでした。");

bool spoolerReachable()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

} // namespace

PrintFailure DefaultPrinter::open(QPrinter& printer)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return spoolerReachable() ? noPrinter : noSpooler;
    printer.setPrinterName(info.printerName());
    return std::nullopt;
}

PrintFailure DefaultPrinter::close(bool handedOver)
{
    if (!handedOver)
        return spoolerReachable() ? QString() : noSpooler;
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;
    return spoolerReachable() ? refused : noSpooler;
}
