// Rolls real presses through the window's roll driver and checks every valuable line it lists.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/roll_treasure.h"
#include "text/lines.h"

namespace hoard {
namespace {

// Copies each line into a string of its own, because the match in CheckLines refers to the text it
// was made from.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// Checks that every line of a list matches line and that the values in its value group lie
// within [lowest, highest]; returns their sum.
std::int64_t CheckLines(const std::string& list, const std::regex& line, int value_group,
                        std::int64_t lowest, std::int64_t highest) {
  std::int64_t total = 0;
  std::smatch match;
  for (const std::string& text : Lines(list)) {
    EXPECT_TRUE(std::regex_match(text, match, line)) << text;
    // A line that does not match has no value group to convert. It is left out of the sum after
    // the failure is recorded.
    if (match.empty()) continue;
    const std::int64_t value = std::stoll(match[value_group]);
    EXPECT_GE(value, lowest) << text;
    EXPECT_LE(value, highest) << text;
    total += value;
  }
  return total;
}

// The press is rolled once for the whole suite and the tests only read it, so they can run in any
// order. Types A and H both yield coins, gems, jewelry and special treasures, and the fixed seed
// keeps the press repeatable.
class ValuablesListingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    form_.quantities['H' - 'A'] = 300;
    form_.quantities['A' - 'A'] = 300;
    RandomDice dice(2026);
    RollTreasure(dice, form_);
  }
  static PressState form_;
};

PressState ValuablesListingTest::form_;

TEST_F(ValuablesListingTest, EveryGemLineIsAKindWithItsWordsAndValue) {
  // Either case is accepted wherever a size stands, whether it opens the line or follows a
  // quality.
  const std::string size =
      "(?:[Vv]ery small|[Ss]mall|[Ff]airly small|[Ff]airly large|[Ll]arge|"
      "[Vv]ery large)";
  const std::string quality = "(?:Very poor|Poor|Fairly poor|Fairly good|Good|Very good)";
  const std::string kind =
      "(?:Agate|Quartz|Turquoise|Crystal|Jasper|Onyx|Amber|Amethyst|Coral|Garnet|Jade|"
      "Aquamarine|Pearl|Topaz|Carbuncle|Opal|Emerald|Ruby|Sapphire|Diamond|Jacinth|Tristal|"
      "Star (?:Carbuncle|Opal|Emerald|Ruby|Sapphire|Jacinth))";
  // The words before the kind may be a quality and a size, one of them, or none. Their groups do
  // not capture, which leaves the value as group 1.
  const std::regex line("^(?:" + quality + ", " + size + " |" + size + " |" + quality + " )?" +
                        kind + " = (\\d+) gold pieces$");
  // The result fields are text, so the counted lines and the summed values are turned into text to
  // compare with them.
  EXPECT_EQ(std::to_string(Lines(form_.results.gem_print).size()), form_.results.gem_no);
  EXPECT_EQ(std::to_string(CheckLines(form_.results.gem_print, line, 1, 0, 6400000)),
            form_.results.gem_value);
}

TEST_F(ValuablesListingTest, EveryJewelryLineIsAKindWithItsValue) {
  // The kind is captured here, so the value is group 2.
  const std::regex line(
      "^(Anklet|Beads|Bracelet|Brooch|Buckle|Cameo|Chain|Clasp|Locket|Pin|Armband|Belt|Collar|"
      "Earring|Four-leaf clover|Heart|Leaf|Necklace|Pendant|Rabbit's foot|Amulet|Crown|Diadem|"
      "Medallion|Orb|Ring|Scarab|Scepter|Talisman|Tiara) = (\\d+) gold pieces$");
  EXPECT_EQ(std::to_string(Lines(form_.results.jewelry_print).size()), form_.results.jewelry_no);
  EXPECT_EQ(std::to_string(CheckLines(form_.results.jewelry_print, line, 2, 85, 57500)),
            form_.results.jewelry_value);
}

TEST_F(ValuablesListingTest, EverySpecialLineHasItsValueAndEncumbrance) {
  // Incense, perfume and wine lines begin with a space, which the pattern demands. The value is
  // group 2; the encumbrance, group 3, is only required to be a number.
  const std::regex line(
      "^(Rare book|Common fur (?:pelt|cape|coat)|Rare fur (?:pelt|cape|coat)|"
      " \\d+ sticks of rare incense| \\d+ vials of rare perfume|Tapestry, \\d+ square feet|"
      "Silk, \\d+ square feet|Animal skin|Monster skin|Rare spice|Statuette|"
      " \\d+ bottles of rare wine) = (\\d+) gold pieces, encumbrance (\\d+) cn$");
  EXPECT_EQ(std::to_string(Lines(form_.results.special_print).size()), form_.results.special_no);
  // The dearest special treasure is a rare fur coat of 6000 gold pieces.
  EXPECT_EQ(std::to_string(CheckLines(form_.results.special_print, line, 2, 1, 6000)),
            form_.results.special_value);
}

// Adds up the printed fields rather than the lines, so it ties the grand total to the same figures
// the other tests check against their lists.
TEST_F(ValuablesListingTest, TotalValueAddsValuablesToTheCoins) {
  const double coins = std::stod(form_.results.total_coin_value);
  const double valuables = std::stod(form_.results.gem_value) +
                           std::stod(form_.results.jewelry_value) +
                           std::stod(form_.results.special_value);
  // The tolerance of half a gold piece allows for rounding in the printed figures.
  EXPECT_NEAR(std::stod(form_.results.total_value), coins + valuables, 0.5);
}

}  // namespace
}  // namespace hoard
