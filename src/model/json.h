#pragma once

#include "figure/colour.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The one JSON writer of the model: what the page reads of the design and of the document rules.
namespace json {

// A string with every character JSON escapes escaped.
std::string quoted(std::string_view text);
std::string boolean(bool b);
std::string numbers(std::initializer_list<int> values);
// A colour as CSS writes it, quoted: "#rrggbb".
std::string colour(Colour c);

// An array of items written by `item`.
template <typename T, typename F> std::string list(std::span<const T> items, F item)
{
    std::string out = "[";
    for (const T& t : items)
        out += (out.size() > 1 ? "," : "") + item(t);
    return out + "]";
}

// An object from its members, each a name and the value already written.
std::string object(std::initializer_list<std::pair<std::string_view, std::string>> members);

} // namespace json
