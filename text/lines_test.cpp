/*
 * Checks how ForEachLine cuts text in both line-end modes, what it does with empty pieces, and how
 * a bool result ends the walk.
 */
#include "text/lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace hoard {
namespace {

// Copies each piece into a string, so the result does not depend on text staying alive.
std::vector<std::string> LinesOf(std::string_view text, LineEnds ends = LineEnds::kLineBreakOnly) {
  std::vector<std::string> lines;
  // This lambda returns nothing, so the walk cannot be stopped early.
  ForEachLine(
      text, [&lines](std::string_view line) { lines.emplace_back(line); }, ends);
  return lines;
}

TEST(ForEachLine, SplitsAtEveryLineBreakOnly) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(LinesOf("Plate Mail +1\r\nShield +2"), (Lines{"Plate Mail +1", "Shield +2"}));
  // A lone "\n" or "\r" is not a line break of these texts.
  EXPECT_EQ(LinesOf("a\nb\rc"), (Lines{"a\nb\rc"}));
  // Two breaks in a row enclose an empty line, which is kept.
  EXPECT_EQ(LinesOf("a\r\n\r\nb"), (Lines{"a", "", "b"}));
}

TEST(ForEachLine, KeepsTheEmptyLinesAtTheEnds) {
  using Lines = std::vector<std::string>;
  // No break is found, so the whole empty text is the one piece.
  EXPECT_EQ(LinesOf(""), (Lines{""}));
  EXPECT_EQ(LinesOf("a\r\n"), (Lines{"a", ""}));
  EXPECT_EQ(LinesOf("\r\na"), (Lines{"", "a"}));
}

TEST(ForEachLine, AnyBreakEndsALineOnceEach) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(LinesOf("a\r\nb\nc\rd", LineEnds::kAnyBreak), (Lines{"a", "b", "c", "d"}));
  // "\n\r" is two breaks; "\r\n" is one.
  EXPECT_EQ(LinesOf("a\n\rb\r\n", LineEnds::kAnyBreak), (Lines{"a", "", "b", ""}));
}

TEST(ForEachLine, StopsWhenTheLineFunctionSaysSo) {
  std::vector<std::string> lines;
  const bool finished = ForEachLine("a\r\nstop\r\nc", [&lines](std::string_view line) {
    lines.emplace_back(line);
    return line != "stop";
  });
  // "stop" is recorded before its false result ends the walk; "c" is never visited.
  EXPECT_FALSE(finished);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "stop"}));
  EXPECT_TRUE(ForEachLine("a\r\nb", [](std::string_view) { return true; }));
}

}  // namespace
}  // namespace hoard
