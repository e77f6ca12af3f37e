#include "print/printtarget.h"

#include "model/design.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <dlfcn.h>

namespace {

QString said(texts::Text text)
{
    const std::string_view words = texts::text(text);
    return QString::fromUtf8(words.data(), qsizetype(words.size()));
}

// The few calls of libcups the program needs to hear the spooler's answer. libcups comes with
// Qt's CUPS print plugin, which Qt loads only when printing is used; looking the calls up then,
// instead of linking the library, keeps it and its chain of libraries out of every start-up.
struct Cups {
    int (*lastError)() = nullptr; // cupsLastError
    const char* (*server)() = nullptr; // cupsServer
    int (*port)() = nullptr; // ippPort
    int (*encryption)() = nullptr; // cupsEncryption
    void* (*connect)(const char*, int, void*, int, int, int, int, int*) = nullptr; // httpConnect2
    void (*close)(void*) = nullptr; // httpClose

    bool usable() const { return lastError && server && port && encryption && connect && close; }
};

constexpr int statusOkEventsComplete = 0x0007; // the last of IPP's successful status codes
constexpr int familyUnspecified = 0; // AF_UNSPEC

const Cups& cups()
{
    static const Cups api = [] {
        Cups c;
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            library = dlopen("libcups.so.2", RTLD_NOW);
        if (!library)
            return c;
        c.lastError = reinterpret_cast<decltype(c.lastError)>(dlsym(library, "cupsLastError"));
        c.server = reinterpret_cast<decltype(c.server)>(dlsym(library, "cupsServer"));
        c.port = reinterpret_cast<decltype(c.port)>(dlsym(library, "ippPort"));
        c.encryption = reinterpret_cast<decltype(c.encryption)>(dlsym(library, "cupsEncryption"));
        c.connect = reinterpret_cast<decltype(c.connect)>(dlsym(library, "httpConnect2"));
        c.close = reinterpret_cast<decltype(c.close)>(dlsym(library, "httpClose"));
        return c;
    }();
    return api;
}

bool spoolerReachable()
{
    const Cups& c = cups();
    if (!c.usable())
        return false;
    void* http = c.connect(c.server(), c.port(), nullptr, familyUnspecified, c.encryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    c.close(http);
    return true;
}

} // namespace

QString noPrinterReason()
{
    return said(texts::Text::NoPrinter);
}

QString failureMessage(const PrintFailure& failure)
{
    const QString failed = said(texts::Text::PrintFailed);
    return failure && !failure->isEmpty() ? failed + "\n" + *failure : failed;
}

PrintFailure DefaultPrinter::open(QPrinter& printer)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return spoolerReachable() ? said(texts::Text::NoPrinter) : said(texts::Text::NoSpooler);
    printer.setPrinterName(info.printerName());
    return std::nullopt;
}

PrintFailure DefaultPrinter::close(bool handedOver)
{
    if (!handedOver)
        return spoolerReachable() ? QString() : said(texts::Text::NoSpooler);
    // Without libcups there is no spooler: Qt printed to a file or through another system.
    if (!cups().usable() || cups().lastError() <= statusOkEventsComplete)
        return std::nullopt;
    return spoolerReachable() ? said(texts::Text::PrintRefused) : said(texts::Text::NoSpooler);
}
