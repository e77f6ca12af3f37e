/*
 * Resolves locale names and browser tags to one of the offered languages and keeps the one in
 * force for the process. A name is split into lower-case subtags and compared by its language
 * part, and for Chinese also by script, so case, separator and other regions make no difference.
 * fromEnvironment and fromPreferences only answer a tag; nothing changes until choose stores one
 * for chosen to read. The tags handed out view constants or the translation tables, not the
 * caller's text.
 */
#include "texts/language.h"

#include "texts/translations.h"

#include <algorithm>
#include <cctype>

namespace language {

namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// A tag or locale split at - or _, without a locale's encoding (.UTF-8) or modifier (@euro).
std::vector<std::string> subtags(std::string_view name)
{
    name = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    for (const char c : name) {
        if (c == '-' || c == '_') {
            parts.push_back(lower(part));
            part.clear();
        } else {
            part += c;
        }
    }
    // Pushed even when empty, so the result has at least one element and callers may use front()
    // unchecked.
    parts.push_back(lower(part));
    return parts;
}

// A Chinese name's script: given (Hans, Hant), or implied by its region; Simplified where it
// names neither, as mainland China, Singapore and Malaysia write.
std::string chineseScript(const std::vector<std::string>& parts)
{
    // Starts after the language. The first deciding subtag wins: "zh-Hans-HK" is hans, although
    // its region alone would give hant.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4)
            return parts[i];
        if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
            return "hant";
    }
    return "hans";
}

bool names(const std::vector<std::string>& name, std::string_view tag)
{
    const std::vector<std::string> offered = subtags(tag);
    if (name.front() != offered.front())
        return false;
    return offered.front() != "zh" || chineseScript(name) == chineseScript(offered);
}

std::string_view& current()
{
    // Starts as Japanese, so chosen() has an answer before choose() is called.
    static std::string_view tag = japanese;
    return tag;
}

bool set(const char* value)
{
    return value && *value;
}

} // namespace

std::vector<std::string_view> offered()
{
    std::vector<std::string_view> tags { japanese };
    for (const texts::TranslationTable& t : texts::translationTables())
        tags.emplace_back(t.tag);
    return tags;
}

std::string_view matching(std::string_view name)
{
    const std::vector<std::string> parts = subtags(name);
    // A name such as "" or ".UTF-8" has no language part.
    if (parts.front().empty())
        return {};
    for (const std::string_view tag : offered())
        if (names(parts, tag))
            return tag;
    return {};
}

std::string_view fromEnvironment(const char* languageList, const char* lcAll, const char* lcMessages, const char* lang)
{
    const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : lang;
    if (!set(locale))
        return japanese;
    const std::string_view localeName(locale);
    const std::string_view bare = localeName.substr(0, localeName.find('.'));
    if (bare == "C" || bare == "POSIX")
        return japanese;
    if (set(languageList)) {
        std::string_view list(languageList);
        while (!list.empty()) {
            // The last entry has no colon, so the end stands in for it. With "fr:en", "fr" matches
            // nothing, three characters go, and "en" is tried next.
            const std::size_t colon = std::min(list.find(':'), list.size());
            if (const std::string_view tag = matching(list.substr(0, colon)); !tag.empty())
                return tag;
            list.remove_prefix(std::min(colon + 1, list.size()));
        }
    }
    const std::string_view tag = matching(localeName);
    return tag.empty() ? japanese : tag;
}

std::string_view fromPreferences(std::span<const std::string> preferences)
{
    for (const std::string& preference : preferences)
        if (const std::string_view tag = matching(preference); !tag.empty())
            return tag;
    return japanese;
}

std::string_view offeredTag(std::string_view tag)
{
    if (tag == lengthened)
        return lengthened;
    for (const std::string_view t : offered())
        if (t == tag)
            return t;
    return {};
}

bool choose(std::string_view tag)
{
    const std::string_view found = offeredTag(tag);
    if (found.empty())
        return false;
    // Stores the lasting view that was found, as the argument may view a string that soon dies.
    current() = found;
    return true;
}

std::string_view chosen()
{
    return current();
}

} // namespace language
