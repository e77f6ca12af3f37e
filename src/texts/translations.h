#pragma once

#include <span>
#include <string_view>

// The translations the build carries, made from the PO files (po/<tag>.po) at build time.
namespace texts {

struct Translation {
    // Where the text is shown; the table of each language is sorted by it.
    const char* context;
    // The Japanese it translates, as the file last saw it: a different text in the design makes
    // the translation stale.
    const char* japanese;
    const char* text;
};

struct TranslationTable {
    const char* tag;
    std::span<const Translation> texts;
};

std::span<const TranslationTable> translationTables();

} // namespace texts
