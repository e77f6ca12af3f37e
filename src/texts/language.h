#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The languages the program speaks: Japanese, the design's own, and each translation the build
// carries (one PO file each). A language is named by its BCP 47 tag: "ja", "en", "zh-Hans", "ko".
namespace language {

constexpr std::string_view japanese = "ja";
// Every text lengthened, for the tests that show each box copes with a longer translation; never
// offered to a user.
constexpr std::string_view lengthened = "x-long";

// Japanese first, then the translations in the build's order.
std::vector<std::string_view> offered();

// The offered language a locale or a browser names ("en_US.UTF-8", "zh-CN", "zh_SG", "ko-KR",
// "ja"), or "" where none is offered for it ("zh_TW", "zh-Hant", "fr", "C").
std::string_view matching(std::string_view name);

// The language of the environment, in the order gettext reads it: the locale (LC_ALL, else
// LC_MESSAGES, else LANG); unset, C or POSIX is Japanese, and then LANGUAGE is not read, as
// gettext does not; otherwise the first offered entry of LANGUAGE's list, then the locale itself.
// Any null or empty argument is unset. Japanese where nothing offered is named.
std::string_view fromEnvironment(const char* languageList, const char* lcAll, const char* lcMessages, const char* lang);

// The first offered entry of a browser's languages, in its order; Japanese where none is.
std::string_view fromPreferences(std::span<const std::string> preferences);

// A tag exactly as offered (or the lengthened test language), or "" for any other text.
std::string_view offeredTag(std::string_view tag);

// The language every text is given in from now on; Japanese until one is chosen. An unknown tag
// leaves the choice as it was and answers false.
bool choose(std::string_view tag);
std::string_view chosen();

} // namespace language
