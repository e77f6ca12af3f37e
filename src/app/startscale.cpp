#include "app/startscale.h"

#include "app/xscreen.h"
#include "figure/zoom.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace startscale {

namespace {
constexpr std::string_view option = "--scale=";

// The X display Qt will open: its -display argument, else DISPLAY.
const char* displayOf(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0)
            return argv[i + 1];
    return nullptr;
}

// Qt's own scaling, chosen by the user: the program leaves it as it is.
bool userScalesQt()
{
    return !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") || !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS");
}

// The fit on X; elsewhere (another platform, no server) the design's own size.
double fitted(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return 1;
    const std::optional<xscreen::WorkArea> work = xscreen::primaryWorkArea(displayOf(argc, argv));
    if (!work)
        return 1;
    // Qt's high-density scaling off: its logical pixels are the device's.
    const double ratio = qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == "0" ? 1 : work->ratio;
    return zoom::desktopFit(work->area.width / ratio, work->area.height / ratio);
}
} // namespace

Request fromArguments(int argc, char** argv)
{
    Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, option.size()) != option)
            continue;
        const std::string value(argument.substr(option.size()));
        request = {};
        if (value == "fit")
            continue;
        request.factor = zoom::asked(value);
        if (!request.factor)
            request.badValue = value;
    }
    return request;
}

std::string badValueMessage(const std::string& value)
{
    return "算数図解：--scale=" + value
        + " は使えません。fit か 1 から 4 までの数（1.5 など）を指定してください。\n"
          "（画面に合わせた大きさで表示します。）\n";
}

void apply(int argc, char** argv)
{
    const Request request = fromArguments(argc, argv);
    if (request.badValue) {
        const std::string words = badValueMessage(*request.badValue);
        std::fwrite(words.data(), 1, words.size(), stderr);
        std::fflush(stderr);
    }
    double factor = 1;
    if (request.factor)
        factor = *request.factor;
    else if (userScalesQt())
        return;
    else
        factor = fitted(argc, argv);
    // An asked-for 1 still overrides a QT_SCALE_FACTOR of the environment; a fitted 1 leaves Qt alone.
    if (factor != 1 || request.factor)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

} // namespace startscale
