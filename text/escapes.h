#ifndef HOARD_TEXT_ESCAPES_H_
#define HOARD_TEXT_ESCAPES_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/block_writer.h"

namespace hoard {

// Texts may hold bytes that are not UTF-8 (a title given on the command line in another
// encoding). Every writer of a document for another program replaces each ill-formed sequence
// by U+FFFD, one replacement character per maximal ill-formed subpart (the Unicode standard's
// recommended practice, and what nlohmann::json's error_handler_t::replace writes), so no
// writer ever throws on such text and every document is valid UTF-8.

// text with every ill-formed UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// Appends text as the inside of a JSON string: exactly the bytes nlohmann::json's dump writes
// between the quotes (no ASCII escaping, ill-formed UTF-8 replaced by U+FFFD): \" \\ \b \f \n
// \r \t, other control characters as \u00xx, everything else as it is.
void AppendJsonEscaped(BlockWriter& out, std::string_view text);

// Appends text as a JSON string, quotes included.
void AppendJsonString(BlockWriter& out, std::string_view text);

// Appends text as GitHub-flavoured Markdown that renders as exactly that text: every ASCII
// punctuation character that Markdown may read as markup (* _ ` | \ [ ] < > ~ & #, a leading
// + - = or an ordered-list number's dot, and the ':' of "://" and the '.' of "www." that would
// start a link) gets a backslash; a control character, which would end the line, becomes a
// blank; ill-formed UTF-8 becomes U+FFFD.
void AppendMarkdownEscaped(BlockWriter& out, std::string_view text);

// The length of the piece of text at its start: a well-formed UTF-8 sequence (valid) or the
// maximal ill-formed subpart that one U+FFFD replaces (not valid).
// REQUIRES: !text.empty()
struct Utf8Piece {
  std::size_t length;
  bool valid;
};
Utf8Piece NextUtf8Piece(std::string_view text);

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// For an escaper that appends text in runs: the piece at text[at], a byte of 0x80 or above, is
// passed over when it is well-formed UTF-8; else the run from run to at and U+FFFD in place of
// the piece are appended and run moves past it. Returns where the next piece starts.
std::size_t PassUtf8Piece(BlockWriter& out, std::string_view text, std::size_t at,
                          std::size_t& run);

// The two lowercase hexadecimal digits of a byte, as an escape writes them: 0x1B is "1b".
inline constexpr std::array<char, 2> HexDigits(unsigned char byte) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  return {kDigits[static_cast<std::size_t>(byte >> 4)], kDigits[byte & 0xFU]};
}

}  // namespace hoard

#endif  // HOARD_TEXT_ESCAPES_H_
