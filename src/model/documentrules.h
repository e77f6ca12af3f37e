#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What every document viewer holds to, whichever front reads the file: the size it refuses, where
// the text ends, how its lines end, and what the user is told when a document cannot be shown.
// Decoding the characters is each platform's own.
namespace documents {

// Larger documents are refused; a document of exactly this size is still read.
constexpr std::size_t sizeLimit = 31000;
// The text ends at this character, if the file has one.
constexpr char endOfFile = 0x1A;

// The documents of the chosen language are UTF-8 (each window's file is the language's own,
// design::windows()); the Japanese ones CP932.
bool inUtf8();

std::string tooLargeMessage();
std::string missingMessage(std::string_view fileName);
std::string unreadableMessage(std::string_view fileName);

// The bytes of a document that are its text (cut at the end-of-file character), or nothing when
// the document is too large to be read.
std::optional<std::string_view> content(std::string_view bytes);
// The decoded text (UTF-8) as the viewer shows it: every line, ended by CR LF, LF or CR or by the
// end, followed by CR LF.
std::string withCrLf(std::string_view text);

} // namespace documents
