// Build tool: turns the PO files of the translations into the program's table of texts.
//   sansu-po-table <out.cpp> <po file>...
// Each file's header names its language ("Language: en"); each entry with a context and a
// translation becomes one row, fuzzy or not (a fuzzy entry is one no native speaker has reviewed
// yet). A PO string's escapes are C's, so each piece is written into the C++ source as it stands.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A string as the file has it: its pieces, each escaped.
using Pieces = std::vector<std::string>;

struct Entry {
    Pieces context, japanese, text;
    std::string contextValue; // the context's own characters, for sorting
    int line = 0;
    bool obsolete = false;
};

struct Language {
    std::string tag, file;
    std::vector<Entry> entries;
};

[[noreturn]] void fail(const std::string& where, const std::string& what)
{
    std::cerr << where << ": " << what << '\n';
    std::exit(1);
}

// The text between the first and the last quote of a line.
std::string quoted(const std::string& line, const std::string& where)
{
    const std::size_t first = line.find('"'), last = line.rfind('"');
    if (first == std::string::npos || last == first)
        fail(where, "a string in quotes was expected");
    return line.substr(first + 1, last - first - 1);
}

// The pieces as one C++ literal (adjacent literals are joined by the compiler).
std::string literal(const Pieces& pieces)
{
    std::string out;
    for (const std::string& piece : pieces)
        out += (out.empty() ? "\"" : " \"") + piece + "\"";
    return out.empty() ? "\"\"" : out;
}

bool empty(const Pieces& pieces)
{
    return std::all_of(pieces.begin(), pieces.end(), [](const std::string& p) { return p.empty(); });
}

std::string unescaped(const Pieces& pieces)
{
    std::string out;
    for (const std::string& raw : pieces)
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size()) {
                const char c = raw[++i];
                out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
                out += raw[i];
            }
        }
    return out;
}

Language read(const std::string& file)
{
    std::ifstream in(file);
    if (!in)
        fail(file, "cannot be read");
    Language language;
    language.file = file;
    Entry entry;
    Pieces* field = nullptr;
    bool hasId = false;
    const auto finish = [&] {
        if (hasId && !entry.obsolete) {
            if (empty(entry.japanese)) {
                const std::string header = unescaped(entry.text);
                const std::size_t at = header.find("Language:");
                if (at != std::string::npos) {
                    std::istringstream value(header.substr(at + 9));
                    value >> language.tag;
                }
            } else if (!empty(entry.context) && !empty(entry.text)) {
                entry.contextValue = unescaped(entry.context);
                language.entries.push_back(entry);
            }
        }
        entry = {};
        field = nullptr;
        hasId = false;
    };
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = file + ":" + std::to_string(number);
        const bool obsolete = line.rfind("#~", 0) == 0;
        if (obsolete)
            line = line.substr(line.find_first_not_of("#~ "));
        if (line.empty()) {
            finish();
            continue;
        }
        if (line[0] == '#')
            continue;
        const bool starts = line.rfind("msgctxt", 0) == 0 || line.rfind("msgid ", 0) == 0;
        if (starts && hasId && field == &entry.text)
            finish();
        entry.obsolete = entry.obsolete || obsolete;
        if (line.rfind("msgctxt", 0) == 0) {
            entry.line = number;
            field = &entry.context;
        } else if (line.rfind("msgid_plural", 0) == 0) {
            fail(where, "plural forms are not used by the program");
        } else if (line.rfind("msgid ", 0) == 0) {
            entry.line = entry.line ? entry.line : number;
            field = &entry.japanese;
            hasId = true;
        } else if (line.rfind("msgstr", 0) == 0) {
            field = &entry.text;
        } else if (line[0] != '"' || !field) {
            fail(where, "not a line of a PO file");
        }
        field->push_back(quoted(line, where));
    }
    finish();
    if (language.tag.empty())
        fail(file, "the header names no language (\"Language: en\")");
    std::sort(language.entries.begin(), language.entries.end(),
        [](const Entry& a, const Entry& b) { return a.contextValue < b.contextValue; });
    for (std::size_t i = 1; i < language.entries.size(); ++i)
        if (language.entries[i].contextValue == language.entries[i - 1].contextValue)
            fail(file + ":" + std::to_string(language.entries[i].line),
                "a second translation of " + language.entries[i].contextValue);
    return language;
}

std::string identifier(const std::string& tag)
{
    std::string out = "texts_";
    for (const char c : tag)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        fail("sansu-po-table", "usage: sansu-po-table <out.cpp> <po file>...");
    std::vector<Language> languages;
    for (int i = 2; i < argc; ++i)
        languages.push_back(read(argv[i]));
    std::ostringstream out;
    out << "// Made by sansu-po-table from the PO files; do not edit.\n"
           "#include \"texts/translations.h\"\n\nnamespace texts {\n\nnamespace {\n\n";
    for (const Language& language : languages) {
        out << "// " << language.file << "\nconstexpr Translation " << identifier(language.tag) << "[] = {\n";
        for (const Entry& e : language.entries)
            out << "    { " << literal(e.context) << ", " << literal(e.japanese) << ", " << literal(e.text) << " },\n";
        if (language.entries.empty())
            out << "    { \"\", \"\", \"\" },\n";
        out << "};\n\n";
    }
    out << "constexpr TranslationTable tables[] = {\n";
    for (const Language& language : languages)
        out << "    { \"" << language.tag << "\", " << (language.entries.empty() ? "{}" : identifier(language.tag))
            << " },\n";
    if (languages.empty())
        out << "    { \"\", {} },\n";
    out << "};\n\n} // namespace\n\nstd::span<const TranslationTable> translationTables()\n{\n    return "
           "std::span(tables)"
        << (languages.empty() ? ".first(0)" : "") << ";\n}\n\n} // namespace texts\n";
    // Written only when it changes, so that a build after an untouched PO file compiles nothing.
    std::ifstream old(argv[1]);
    std::stringstream before;
    before << old.rdbuf();
    if (before.str() == out.str())
        return 0;
    std::ofstream(argv[1]) << out.str();
    return 0;
}
