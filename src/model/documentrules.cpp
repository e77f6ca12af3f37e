/*
 * Prepares a document for showing in two steps, between which the caller decodes the characters:
 * the size check and the cut work on raw bytes, the line endings on decoded text. Messages are
 * looked up in the program's texts at each call.
 */
#include "model/documentrules.h"

#include "texts/language.h"
#include "texts/texts.h"

namespace documents {

bool inUtf8()
{
    const std::string_view tag = language::chosen();
    return tag != language::japanese && tag != language::lengthened;
}

std::string tooLargeMessage()
{
    return std::string(texts::text(texts::Text::DocumentTooLarge));
}

std::string missingMessage(std::string_view fileName)
{
    return texts::format(texts::Text::DocumentMissing, { fileName });
}

std::string unreadableMessage(std::string_view fileName)
{
    return texts::format(texts::Text::DocumentUnreadable, { fileName });
}

std::optional<std::string_view> content(std::string_view bytes)
{
    if (bytes.size() > sizeLimit)
        return std::nullopt;
    // Without the end character, find gives npos and substr keeps everything. The result is a view
    // into the caller's bytes and owns nothing.
    return bytes.substr(0, bytes.find(endOfFile));
}

std::string withCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        out.append(text.substr(lineStart, i - lineStart));
        out += "\r\n";
        // CR LF counts as one ending, so its LF is skipped; otherwise an empty line would follow.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < text.size()) {
        out.append(text.substr(lineStart));
        out += "\r\n";
    }
    return out;
}

} // namespace documents
