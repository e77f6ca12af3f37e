#include "app/screencheck.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What the terminal shows when no screen can be opened.
QString noScreenMessage(const QString& platform, const QString& display)
{
    QString reason;
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        reason = QStringLiteral("（QT_QPA_PLATFORM=%1 の画面を開けませんでした。）").arg(platform);
    else if (display.isEmpty())
        reason = QStringLiteral("（DISPLAY が設定されていないので、どの画面に表示するかがわかりません。）");
    else
        reason = QStringLiteral("（DISPLAY=%1 の画面に接続できませんでした。）").arg(display);
    return QStringLiteral("算数図解：画面に接続できません。デスクトップの中で起動してください。\n") + reason + '\n';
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
    const QByteArray words
        = noScreenMessage(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY")).toUtf8();
    std::fwrite(words.constData(), 1, words.size(), stderr);
    std::fflush(stderr);
    // Qt is half way through its start; nothing of it can be run down safely.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

ScreenCheck::ScreenCheck()
{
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
