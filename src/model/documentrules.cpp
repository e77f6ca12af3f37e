/*
 * Builds the messages for a document that is too large, missing or unreadable, and puts the same
 * texts into JSON with the size limit and end character, leaving the file name's marker unfilled
 * there.
 */
#include "model/documentrules.h"

namespace documents {

namespace {

constexpr std::string_view missing = "ファイル「%1」が見つかりません。";
constexpr std::string_view unreadable = "ファイル「%1」を読むことができません。";

std::string naming(std::string_view text, std::string_view fileName)
{
    std::string out(text);
    // Fills the first %1 only. Every text passed in needs one: without it find gives npos and
    // replace throws std::out_of_range.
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

std::string json()
{
    // The texts hold no character that JSON escapes.
    return "{\"sizeLimit\":" + std::to_string(sizeLimit) + ",\"endOfFile\":" + std::to_string(int(endOfFile))
        + ",\"tooLarge\":\"" + tooLargeMessage() + "\",\"missing\":\"" + std::string(missing) + "\",\"unreadable\":\""
        + std::string(unreadable) + "\"}";
}

} // namespace documents
