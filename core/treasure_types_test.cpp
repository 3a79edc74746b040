/*
 * Holds the treasure table to a second, hand-typed copy of it by rolling hoards. Each row of
 * printed cells is parsed and turned into a script of dice rolls with the amounts they should
 * yield; RollHoards then runs on that script and its totals are compared. The expectations come
 * from the printed cells alone, so a slip in either copy shows up as a mismatch. The remaining
 * tests cover RollHoards itself: several units of one type, the order of types, no units, and a
 * very large number of them.
 */
#include "core/treasure_types.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "core/roll_treasure.h"
#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::Between;
using testing::D;
using testing::ScriptedRoll;

// The table as the rules of the game print it, typed in a second time: "chance:lowest-highest
// xfactor", "chance:fixed", "always:lowest-highest", "-" for no entry. Columns cp, sp, ep, gp,
// pp, gems, jewelry, special treasures, magic items.
const char* const kPrintedTable[kTreasureTypeCount][kTreasureColumnCount] = {
    {"25:1-6x1000", "30:1-6x1000", "20:1-4x1000", "35:2-12x1000", "25:1-2x1000", "50:6-36",
     "50:6-36", "10:1-2", "30:3"},
    {"50:1-8x1000", "25:1-6x1000", "25:1-4x1000", "35:1-3x1000", "-", "25:1-6", "25:1-6", "-",
     "10:1"},
    {"20:1-12x1000", "30:1-4x1000", "10:1-4x1000", "-", "-", "25:1-4", "25:1-4", "5:1-2", "10:2"},
    {"10:1-8x1000", "15:1-12x1000", "-", "60:1-6x1000", "-", "30:1-8", "30:1-8", "10:1-2", "15:3"},
    {"5:1-10x1000", "30:1-12x1000", "25:1-4x1000", "25:1-8x1000", "-", "10:1-10", "10:1-10",
     "15:1-2", "25:4"},
    {"-", "10:2-20x1000", "20:1-8x1000", "45:1-12x1000", "30:1-3x1000", "20:2-12", "10:1-12",
     "20:1-3", "30:5"},
    {"-", "-", "-", "50:1-4x10000", "50:1-6x1000", "25:3-18", "25:1-10", "30:1-3", "35:5"},
    {"25:3-24x1000", "50:1-100x1000", "50:1-4x10000", "50:1-6x10000", "25:5-20x1000", "50:1-100",
     "50:10-40", "10:1-2", "15:6"},
    {"-", "-", "-", "-", "30:1-8x1000", "50:2-12", "50:2-12", "5:1-2", "15:1"},
    {"25:1-4x1000", "10:1-3x1000", "-", "-", "-", "-", "-", "-", "-"},
    {"-", "30:1-6x1000", "10:1-2x1000", "-", "-", "-", "-", "-", "-"},
    {"-", "-", "-", "-", "-", "50:1-4", "-", "-", "-"},
    {"-", "-", "-", "40:2-8x1000", "50:3-30x1000", "55:5-20", "45:2-12", "-", "-"},
    {"-", "-", "-", "-", "-", "-", "-", "10:1-2", "40:2-8"},
    {"-", "-", "-", "-", "-", "-", "-", "10:1-3", "50:1-4"},
    {"always:3-24", "-", "-", "-", "-", "-", "-", "-", "-"},
    {"-", "always:3-8", "-", "-", "-", "-", "-", "-", "-"},
    {"-", "-", "always:2-12", "-", "-", "-", "-", "-", "-"},
    {"-", "-", "-", "always:2-8", "-", "5:1", "-", "-", "-"},
    {"-", "-", "-", "-", "always:1-6", "5:1", "-", "-", "-"},
    {"10:1-100", "10:1-100", "-", "5:1-100", "-", "5:1-2", "5:1-4", "2:1", "2:1"},
    {"-", "10:1-100", "5:1-100", "10:1-100", "5:1-100", "10:1-2", "10:1-4", "5:1", "5:1"},
};

// A chance of 0 marks an entry without a test here, while TreasureEntry gives such an entry 100.
// ExpectHoard relies on the 0 to script no percentage roll.
struct PrintedEntry {
  bool present = false;
  int chance = 0;  // 0 for "always"
  int lowest = 0;
  int highest = 0;  // equal to lowest for a fixed amount
  bool fixed = false;
  int factor = 1;
};

// Cuts the cell at its colon, then takes the factor off the amount, then splits the range.
// "25:1-6x1000" gives chance 25, factor 1000, lowest 1 and highest 6; "-" returns the default
// entry, which is not present.
PrintedEntry Parse(const std::string& cell) {
  PrintedEntry entry;
  if (cell == "-") return entry;
  entry.present = true;
  const std::size_t colon = cell.find(':');
  const std::string test = cell.substr(0, colon);
  entry.chance = test == "always" ? 0 : std::stoi(test);
  std::string amount = cell.substr(colon + 1);
  if (const std::size_t times = amount.find('x'); times != std::string::npos) {
    entry.factor = std::stoi(amount.substr(times + 1));
    amount = amount.substr(0, times);
  }
  if (const std::size_t dash = amount.find('-'); dash != std::string::npos) {
    entry.lowest = std::stoi(amount.substr(0, dash));
    entry.highest = std::stoi(amount.substr(dash + 1));
  } else {
    // "30:3" sets both ends to 3, so ExpectHoard can read highest for fixed and rolled amounts
    // alike.
    entry.fixed = true;
    entry.lowest = entry.highest = std::stoi(amount);
  }
  return entry;
}

// What one hoard of a type yields when every test lands on its chance (or one above it) and
// every amount rolls its highest; allocation rolls of 63 are valid under every type's rule.
struct Expectation {
  // In the order RollHoards must ask for them.
  std::vector<ScriptedRoll> rolls;
  // Stays 0 for a column that has no entry or whose test fails.
  std::array<float, kTreasureColumnCount> amounts{};
};

// For type J with succeeding tests this scripts 25 on the d100, 4 of 1 to 4, 10 on the d100 and 3
// of 1 to 3, for 4000 copper and 3000 silver. With failing tests only 26 and 11 on the d100
// remain, and every amount is 0.
Expectation ExpectHoard(int type, bool tests_succeed) {
  Expectation expected;
  for (int column = 0; column < kTreasureColumnCount; ++column) {
    const PrintedEntry entry = Parse(kPrintedTable[type][column]);
    if (!entry.present) continue;
    if (entry.chance > 0) {
      // The chance itself is the highest roll that succeeds and one more the lowest that fails, so
      // the two runs together pin the exact percentage.
      expected.rolls.push_back(D(100, tests_succeed ? entry.chance : entry.chance + 1));
      if (!tests_succeed) continue;
    }
    if (!entry.fixed) {
      expected.rolls.push_back(Between(entry.lowest, entry.highest, entry.highest));
    }
    expected.amounts[column] = static_cast<float>(entry.highest * entry.factor);
  }
  // Allocation rolls follow all the columns, one for each item: type N at its highest has 8 items
  // and so 8 rolls. A failed test leaves 0 items and no such rolls.
  const int items = static_cast<int>(expected.amounts[kTreasureColumnCount - 1]);
  for (int item = 0; item < items; ++item) expected.rolls.push_back(D(100, 63));
  return expected;
}

class TreasureTypeRowTest : public ::testing::TestWithParam<int> {};

TEST_P(TreasureTypeRowTest, RollsEveryEntryOfItsRowInColumnOrder) {
  const int type = GetParam();
  for (bool tests_succeed : {true, false}) {
    SCOPED_TRACE(std::string("type ") + static_cast<char>('A' + type) +
                 (tests_succeed ? ", every test succeeding" : ", every test failing"));
    const Expectation expected = ExpectHoard(type, tests_succeed);
    std::array<int, kTreasureTypeCount> quantities{};
    quantities[type] = 1;
    testing::ScriptedDice dice(expected.rolls);
    const RollTotals totals = RollHoards(dice, quantities);
    // A total without a value does not equal 0, so a hoard that was rolled but found nothing must
    // still report 0.
    for (int coin = 0; coin < 5; ++coin) {
      EXPECT_EQ(totals.coins[coin], expected.amounts[coin]) << "coin column " << coin;
    }
    EXPECT_EQ(totals.gems, expected.amounts[5]);
    EXPECT_EQ(totals.jewelry, expected.amounts[6]);
    EXPECT_EQ(totals.specials, expected.amounts[7]);
    // Summed over the categories, so this checks how many items there are, not which categories
    // they fell into.
    EXPECT_EQ(std::accumulate(totals.magic_items.begin(), totals.magic_items.end(), 0),
              static_cast<int>(expected.amounts[8]));
  }
}

// Range leaves out its end, so the indices run from 0 to 21 and the instances are named A to V.
INSTANTIATE_TEST_SUITE_P(AToV, TreasureTypeRowTest, ::testing::Range(0, kTreasureTypeCount),
                         [](const ::testing::TestParamInfo<int>& row) {
                           return std::string(1, static_cast<char>('A' + row.param));
                         });

// The script also fixes the order: the first unit goes through its whole row before the second
// begins. A 25 meets the copper chance of 25 and a 26 misses it.
TEST(RollHoards, UnitsOfOneTypeRollIndependentlyAndAddUp) {
  std::array<int, kTreasureTypeCount> quantities{};
  quantities['J' - 'A'] = 2;
  // The first J finds 3000 copper and no silver, the second no copper and 1000 silver.
  testing::ScriptedDice dice{D(100, 25), D(4, 3), D(100, 11), D(100, 26), D(100, 10), D(3, 1)};
  const RollTotals totals = RollHoards(dice, quantities);
  EXPECT_EQ(totals.coins[0], 3000.0f);
  EXPECT_EQ(totals.coins[1], 1000.0f);
}

// P and Q make no percentage test, so the script holds just their two amounts, P's copper before
// Q's silver.
TEST(RollHoards, TypesRollInLetterOrder) {
  std::array<int, kTreasureTypeCount> quantities{};
  quantities['Q' - 'A'] = 1;
  quantities['P' - 'A'] = 1;
  testing::ScriptedDice dice{Between(3, 24, 24), Between(3, 8, 3)};
  const RollTotals totals = RollHoards(dice, quantities);
  EXPECT_EQ(totals.coins[0], 24.0f);
  EXPECT_EQ(totals.coins[1], 3.0f);
}

// Quantities of zero must leave the totals unset, which differs from the 0 of a hoard that found
// nothing.
TEST(RollHoards, NothingToRollLeavesEveryTotalWithoutValue) {
  testing::ScriptedDice dice{};
  const RollTotals totals = RollHoards(dice, {});
  for (const auto& coin : totals.coins) EXPECT_FALSE(coin.has_value());
  EXPECT_FALSE(totals.gems.has_value());
  EXPECT_FALSE(totals.jewelry.has_value());
  EXPECT_FALSE(totals.specials.has_value());
}

// The average is near 16,384 × 35,000, about 573 million. The lower bound is 20 times 2^24, the
// point past which a float no longer holds every whole number.
TEST(RollHoards, LargeGoldTotalsRoundInsteadOfWrapping) {
  std::array<int, kTreasureTypeCount> quantities{};
  quantities['H' - 'A'] = kMaxQuantity;
  RandomDice dice(11);
  const RollTotals totals = RollHoards(dice, quantities);
  // About half of 32767 hoards with 10,000 to 60,000 gold pieces each.
  EXPECT_GT(*totals.coins[3], 16777216.0f * 20);
  EXPECT_LT(*totals.coins[3], 32767.0f * 60000);
}

}  // namespace
}  // namespace hoard
