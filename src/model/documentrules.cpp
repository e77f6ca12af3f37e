#include "model/documentrules.h"

namespace documents {

namespace {

constexpr std::string_view missing = "ファイル「%1」が見つかりません。";
constexpr std::string_view unreadable = "ファイル「%1」を読むことができません。";

std::string naming(std::string_view text, std::string_view fileName)
{
    std::string out(text);
    return out.replace(out.find("%1"), 2, fileName);
}

} // namespace

std::string tooLargeMessage()
{
    return "ファイルが大きすぎます。終了します。";
}

std::string missingMessage(std::string_view fileName)
{
    return naming(missing, fileName);
}

std::string unreadableMessage(std::string_view fileName)
{
    return naming(unreadable, fileName);
}

std::optional<std::string_view> content(std::string_view bytes)
{
    if (bytes.size() > sizeLimit)
        return std::nullopt;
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
