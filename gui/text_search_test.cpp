/*
 * Checks counting on a table of texts, then single steps in both directions through one text.
 */
#include "gui/text_search.h"

#include <gtest/gtest.h>

namespace hoard::gui {
namespace {

TEST(TextSearch, FindsIgnoringTheCaseOfLettersWithoutOverlaps) {
  struct Case {
    std::string needle;
    std::string text;
    std::size_t count;
  };
  // "opaline" counts, since a match may be part of a word. In the last case the two accented
  // letters differ in their second byte, A9 against 89, which is not folded.
  const std::vector<Case> cases{
      {"opal", "Star Opal = 2000\r\nOPAL = 1000\r\nopaline", 3},
      {"Sword +1", "sword +1\r\nSword +2\r\nSWORD +1, +3 vs. Dragons", 2},
      {"aa", "aaaaa", 2},
      {"x", "", 0},
      {"topaz", "Topa z", 0},
      {"\xC3\xA9", "caf\xC3\xA9 CAF\xC3\x89", 1},  // beyond A to Z the case counts
  };
  for (const Case& c : cases) {
    const TextSearch search(c.needle);
    EXPECT_EQ(search.Count(c.text), c.count) << c.needle << " in " << c.text;
  }
}

TEST(TextSearch, StepsForwardFromAPlaceAndBackFromAnother) {
  // The matches start at 0, 12 and 18, and the text is 22 bytes long.
  const std::string text = "Ruby\r\nOnyx\r\nruby\r\nRUBY";
  const TextSearch search("ruby");
  EXPECT_EQ(search.Next(text, 0), 0u);
  EXPECT_EQ(search.Next(text, 1), 12u);
  EXPECT_EQ(search.Next(text, 16), 18u);
  EXPECT_EQ(search.Next(text, 19), std::nullopt);
  EXPECT_EQ(search.Next(text, 100), std::nullopt);
  EXPECT_EQ(search.Previous(text, text.size()), 18u);
  // The match at 18 ends at 22, too late for this limit, while the one at 12 ends at 16.
  EXPECT_EQ(search.Previous(text, 18), 12u);
  EXPECT_EQ(search.Previous(text, 15), 0u);  // "ruby" at 12 ends after 15
  EXPECT_EQ(search.Previous(text, 3), std::nullopt);
}

}  // namespace
}  // namespace hoard::gui
