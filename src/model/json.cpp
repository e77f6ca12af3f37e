/*
 * Builds JSON by joining finished fragments. object() quotes the member names but inserts the
 * values unchanged, so each must already be JSON, as the other functions here return it.
 */
#include "model/json.h"

#include <cstdio>

namespace json {

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if ((unsigned char)c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string boolean(bool b)
{
    return b ? "true" : "false";
}

std::string numbers(std::initializer_list<int> values)
{
    std::string out = "[";
    // A length above 1 means a number already follows the bracket: 1 and 2 give [1,2].
    for (const int v : values)
        out += (out.size() > 1 ? "," : "") + std::to_string(v);
    return out + "]";
}

std::string colour(Colour c)
{
    char css[16];
    std::snprintf(css, sizeof css, "\"#%02x%02x%02x\"", redOf(c), greenOf(c), blueOf(c));
    return css;
}

std::string object(std::initializer_list<std::pair<std::string_view, std::string>> members)
{
    std::string out = "{";
    for (const auto& [name, value] : members)
        out += (out.size() > 1 ? "," : "") + quoted(name) + ":" + value;
    return out + "}";
}

} // namespace json
