#include "text/lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace hoard {
namespace {

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(ForEachLine, SplitsAtEveryLineBreakOnly) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(LinesOf("Plate Mail +1\r\nShield +2"), (Lines{"Plate Mail +1", "Shield +2"}));
  // A lone "\n" or "\r" is not a line break of these texts.
  EXPECT_EQ(LinesOf("a\nb\rc"), (Lines{"a\nb\rc"}));
  EXPECT_EQ(LinesOf("a\r\n\r\nb"), (Lines{"a", "", "b"}));
}

TEST(ForEachLine, KeepsTheEmptyLinesAtTheEnds) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(LinesOf(""), (Lines{""}));
  EXPECT_EQ(LinesOf("a\r\n"), (Lines{"a", ""}));
  EXPECT_EQ(LinesOf("\r\na"), (Lines{"", "a"}));
}

}  // namespace
}  // namespace hoard
