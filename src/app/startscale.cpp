#include "app/startscale.h"

#include "app/screencheck.h"
#include "app/xscreen.h"
#include "figure/zoom.h"
#include "texts/texts.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace startscale {

namespace {
constexpr std::string_view option = "--scale=";

void say(const std::string& words)
{
    std::fwrite(words.data(), 1, words.size(), stderr);
    std::fflush(stderr);
}
} // namespace

Request fromArguments(int argc, char** argv)
{
    Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, option.size()) != option)
            continue;
        const std::string_view value = argument.substr(option.size());
        request = {};
        if (value == "fit")
            continue;
        request.factor = zoom::asked(value);
        if (!request.factor)
            request.badValue = std::string(value);
    }
    return request;
}

std::optional<double> userFactor(std::string_view value)
{
    return zoom::plainDecimal(value, userSmallest, userLargest);
}

std::optional<int> dpi(std::string_view value)
{
    const std::optional<double> dots = zoom::plainDecimal(value, dpiSmallest, dpiLargest);
    if (!dots)
        return std::nullopt;
    return int(std::lround(*dots));
}

double ratio(int dpi)
{
    return std::max(1.0, dpi / 96.0);
}

std::string badValueMessage(const std::string& value)
{
    return texts::format(texts::Text::BadScale, { value }) + "\n";
}

std::string badFactorMessage(const std::string& value)
{
    return texts::format(texts::Text::BadScaleFactor, { value }) + "\n";
}

std::string badDpiMessage(const std::string& value)
{
    return texts::format(texts::Text::BadXftDpi, { value }) + "\n";
}

void apply(int argc, char** argv)
{
    const Request request = fromArguments(argc, argv);
    if (request.badValue)
        say(badValueMessage(*request.badValue));
    // The user's own factor counts only where the command line asks for none.
    const std::string userValue = qEnvironmentVariable("QT_SCALE_FACTOR").toStdString();
    const std::optional<double> user = userValue.empty() ? std::nullopt : userFactor(userValue);
    if (!userValue.empty() && !user && !request.factor)
        say(badFactorMessage(userValue));

    const ScreenChoice screen = screenChoice(argc, argv);
    std::optional<xscreen::WorkArea> work;
    if (screen.onX())
        work = xscreen::primaryWorkArea(screen.display.empty() ? nullptr : screen.display.c_str());
    double pixelRatio = 1;
    if (work && work->xftDpi) {
        const std::optional<int> dots = dpi(*work->xftDpi);
        if (!dots)
            say(badDpiMessage(*work->xftDpi));
        pixelRatio = ratio(dots.value_or(96));
        // Qt reads the resource by rules of its own (a tab after the colon, the last line): given
        // the density as read here, it cannot take another, nor one that cannot be.
        if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
            qputenv("QT_FONT_DPI", QByteArray::number(dots.value_or(96)));
    }
    // Qt's high-density scaling off: its logical pixels are the device's.
    if (qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == "0")
        pixelRatio = 1;

    double factor = 1;
    if (request.factor) {
        factor = *request.factor;
    } else if (!request.badValue && (user || !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS"))) {
        // Qt's own scaling, chosen by the user: the program leaves it as it is, a bad factor aside.
        if (!userValue.empty() && !user)
            qunsetenv("QT_SCALE_FACTOR");
        return;
    } else if (work) {
        factor = zoom::desktopFit(work->area.width / pixelRatio, work->area.height / pixelRatio);
    }
    // An asked-for 1 still overrides a QT_SCALE_FACTOR of the environment; a fitted 1 leaves Qt alone.
    if (factor != 1 || request.factor || !userValue.empty())
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

} // namespace startscale
