#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What every document viewer holds to, whichever front reads the file: the size it refuses, where
// the text ends, and what the user is told when a document cannot be shown.
namespace documents {

// Larger documents are refused; a document of exactly this size is still read.
constexpr std::size_t sizeLimit = 31000;
// The text ends at this character, if the file has one.
constexpr char endOfFile = 0x1A;

std::string tooLargeMessage();
std::string missingMessage(std::string_view fileName);
std::string unreadableMessage(std::string_view fileName);

// { "sizeLimit": 31000, "endOfFile": 26, "tooLarge": text, "missing": text with "%1" for the
//   file's name, "unreadable": the same }
std::string json();

} // namespace documents
