#include "app/screencheck.h"
#include "texts/texts.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The value of the last "-name VALUE" or "--name VALUE" of the arguments, as Qt takes it.
const char* argumentValue(int argc, char** argv, const char* name)
{
    const char* value = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argument = argv[i];
        if (std::strncmp(argument, "--", 2) == 0)
            ++argument;
        if (std::strcmp(argument, name) == 0)
            value = argv[++i];
    }
    return value;
}

// What the terminal shows when no screen can be opened.
QByteArray noScreenMessage(const ScreenChoice& choice)
{
    using texts::Text;
    std::string reason;
    if (!choice.onX())
        reason = texts::format(Text::NoScreenPlatform, { choice.platformGiven });
    else if (choice.display.empty())
        reason = texts::text(Text::NoScreenNoDisplay);
    else
        reason = texts::format(Text::NoScreenDisplay, { choice.displayGiven });
    return QByteArray::fromStdString(std::string(texts::text(Text::NoScreen)) + "\n" + reason + "\n");
}

// The words for the screen this run was to open, ready before Qt starts.
QByteArray failureWords;

[[noreturn]] void sayAndEnd()
{
    std::fwrite(failureWords.constData(), 1, failureWords.size(), stderr);
    std::fflush(stderr);
    // Qt is half way through its start; nothing of it can be run down safely.
    std::_Exit(EXIT_FAILURE);
}

// ":0.-1" and its like: libxcb reads the screen number as unsigned and hands on a negative int.
bool negativeScreen(const std::string& display)
{
    if (display.empty())
        return false;
    char* host = nullptr;
    int number = 0;
    int screen = 0;
    const bool parsed = xcb_parse_display(display.c_str(), &host, &number, &screen) != 0;
    std::free(host);
    return parsed && screen < 0;
}

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({ type, context.category, text });
        return;
    }
    // The only fatal error while QApplication starts is a platform that could not be opened.
    sayAndEnd();
}

} // namespace

bool ScreenChoice::onX() const
{
    return platform.empty() || platform.starts_with("xcb");
}

ScreenChoice screenChoice(int argc, char** argv)
{
    ScreenChoice choice;
    if (const char* platform = argumentValue(argc, argv, "-platform")) {
        choice.platform = platform;
        choice.platformGiven = std::string("-platform ") + platform;
    } else {
        choice.platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
        choice.platformGiven = "QT_QPA_PLATFORM=" + choice.platform;
    }
    if (const char* display = argumentValue(argc, argv, "-display")) {
        choice.display = display;
        choice.displayGiven = std::string("-display ") + display;
    } else {
        choice.display = qEnvironmentVariable("DISPLAY").toStdString();
        choice.displayGiven = "DISPLAY=" + choice.display;
    }
    return choice;
}

ScreenCheck::ScreenCheck(int argc, char** argv)
{
    const ScreenChoice choice = screenChoice(argc, argv);
    failureWords = noScreenMessage(choice);
    if (choice.onX() && negativeScreen(choice.display))
        sayAndEnd();
    previousHandler = qInstallMessageHandler(holdOrFail);
}

ScreenCheck::~ScreenCheck()
{
    connected();
}

void ScreenCheck::connected()
{
    if (!previousHandler)
        return;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : std::as_const(heldMessages))
        previousHandler(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
    heldMessages.clear();
    previousHandler = nullptr;
}
