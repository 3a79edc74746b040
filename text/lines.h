#ifndef HOARD_TEXT_LINES_H_
#define HOARD_TEXT_LINES_H_

#include <cstddef>
#include <string_view>

namespace hoard {

// The line break inside a text of several lines: an armour with its shield, a list field.
inline constexpr std::string_view kLineBreak = "\r\n";

// Calls line(piece) for every line of text, in order: each piece before a line break, then the
// piece after the last one, which is empty when text ends with a break ("a\r\n" gives "a" and
// ""). An empty text is one empty line.
template <typename LineFunction>
void ForEachLine(std::string_view text, LineFunction&& line) {
  for (std::size_t end; (end = text.find(kLineBreak)) != std::string_view::npos;
       text.remove_prefix(end + kLineBreak.size())) {
    line(text.substr(0, end));
  }
  line(text);
}

}  // namespace hoard

#endif  // HOARD_TEXT_LINES_H_
