#include "dialogs/documentloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

constexpr QChar replacement(0xFFFD);

bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(unsigned char b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// One double-byte character. A fresh decoder each time: the converter reports an unmapped
// sequence as U+001A or U+FFFD, and its error flag does not reset.
QChar decodeDoubleByte(unsigned char lead, unsigned char trail)
{
    QStringDecoder decoder("Shift_JIS");
    const char pair[2] = { char(lead), char(trail) };
    const QString decoded = decoder(QByteArrayView(pair, 2));
    if (decoded.size() != 1 || decoded.at(0) == QChar(0x1A))
        return replacement;
    return decoded.at(0);
}

DocumentText notLoaded(DocumentText::Outcome outcome, const QString& message)
{
    return { outcome, QString(), message };
}

DocumentText unreadable(const QString& fileName)
{
    return notLoaded(DocumentText::Outcome::Unreadable,
        QString::fromStdString(documents::unreadableMessage(fileName.toStdString())));
}

} // namespace

QString decodeCp932(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = (unsigned char)bytes[i];
        if (b < 0x80) {
            text += QChar(b);
        } else if (b >= 0xA1 && b <= 0xDF) {
            text += QChar(0xFF61 + (b - 0xA1)); // half-width katakana
        } else if (isLeadByte(b) && i + 1 < n && isTrailByte((unsigned char)bytes[i + 1])) {
            text += decodeDoubleByte(b, (unsigned char)bytes[i + 1]);
            ++i;
        } else {
            // A stray byte, or a lead byte without its trail: the next byte starts afresh.
            text += replacement;
        }
    }
    return text;
}

QString decodeDocument(QByteArrayView bytes)
{
    // Plain ASCII reads the same either way; Japanese CP932 text is practically never valid UTF-8.
    // A translation's documents are UTF-8 alone.
    QStringDecoder utf8(QStringConverter::Utf8); // drops the byte order mark
    const QString text = utf8(bytes);
    if (documents::inUtf8() || bytes.startsWith("\xEF\xBB\xBF") || !utf8.hasError())
        return text;
    return decodeCp932(bytes);
}

DocumentText loadDocument(QByteArrayView bytes)
{
    const std::optional<std::string_view> content
        = documents::content(std::string_view(bytes.data(), std::size_t(bytes.size())));
    if (!content)
        return notLoaded(DocumentText::Outcome::TooLarge, QString::fromStdString(documents::tooLargeMessage()));
    const QByteArray decoded = decodeDocument(QByteArrayView(content->data(), qsizetype(content->size()))).toUtf8();
    const std::string text = documents::withCrLf(std::string_view(decoded.constData(), std::size_t(decoded.size())));
    return { DocumentText::Outcome::Loaded, QString::fromStdString(text), QString() };
}

QStringList documentDirectories()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return { QDir::currentPath(), programDir.path(),
        QDir::cleanPath(programDir.filePath(QStringLiteral(SANSU_DATA_DIR_FROM_BIN))), QStringLiteral(SANSU_DATA_DIR) };
}

DocumentText readDocument(const QString& fileName, const QStringList& directories)
{
    // Only a regular file that opens counts: a folder or a locked file of that name in the start
    // folder must not hide the installed document.
    bool seen = false;
    for (const QString& directory : directories) {
        const QFileInfo info(QDir(directory).filePath(fileName));
        if (!info.exists())
            continue;
        seen = true;
        QFile file(info.filePath());
        if (!info.isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        // One byte past the limit is enough to know that the file is too large.
        const QByteArray bytes = file.read(documentSizeLimit + 1);
        if (file.error() != QFileDevice::NoError)
            return unreadable(fileName);
        return loadDocument(bytes);
    }
    if (seen)
        return unreadable(fileName);
    return notLoaded(
        DocumentText::Outcome::Missing, QString::fromStdString(documents::missingMessage(fileName.toStdString())));
}
