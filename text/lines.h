#ifndef HOARD_TEXT_LINES_H_
#define HOARD_TEXT_LINES_H_

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace hoard {

// The line break inside a text of several lines: an armour with its shield, a list field.
inline constexpr std::string_view kLineBreak = "\r\n";

// What ends a line: the texts' own kLineBreak only, or any of "\r\n", "\n" and "\r", for a
// text that may come from elsewhere (a name typed into the window) and is laid out in lines.
enum class LineEnds { kLineBreakOnly, kAnyBreak };

// Calls line(piece) for every line of text, in order: each piece before a line end, then the
// piece after the last one, which is empty when text ends with one ("a\r\n" gives "a" and "").
// An empty text is one empty line. A line function that returns bool stops the walk by
// returning false; ForEachLine returns false when it was stopped.
template <typename LineFunction>
bool ForEachLine(std::string_view text, LineFunction&& line,
                 LineEnds ends = LineEnds::kLineBreakOnly) {
  while (true) {
    const std::size_t end =
        ends == LineEnds::kLineBreakOnly ? text.find(kLineBreak) : text.find_first_of(kLineBreak);
    const std::string_view piece = text.substr(0, end);
    if constexpr (std::is_same_v<std::invoke_result_t<LineFunction&, std::string_view>, bool>) {
      if (!line(piece)) return false;
    } else {
      line(piece);
    }
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + (text.substr(end).starts_with(kLineBreak) ? kLineBreak.size() : 1));
  }
}

}  // namespace hoard

#endif  // HOARD_TEXT_LINES_H_
