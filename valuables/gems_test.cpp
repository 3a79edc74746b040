/*
 * Feeds scripted rolls to RollGems and reads the line numbers it writes back as names and values
 * through GemLines. Each gem takes its rolls in a fixed order: the band and the kind, with any
 * star marks and repeats, then the description and the words it calls for. A script must therefore
 * list its dice in just that order. A last test goes through the table of lines itself, without
 * dice.
 */
#include "valuables/gems.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "dice/scripted_dice.h"
#include "testing/roll_case.h"

namespace hoard {
namespace {

using testing::Between;
using testing::D;
using testing::ScriptedRoll;

using GemCase = testing::RollCase<testing::Valuable>;

// A number no gem's line has, for entries the gems must overwrite.
constexpr std::uint16_t kNoSuchLine = 0xffff;

// The entry must already hold a rolled line: numbers run from 0 to 6957 (142 bases × 49 word
// choices), so kNoSuchLine is no index into the names.
std::string_view NameOf(const ValuableList& list, std::size_t i) {
  return GemLines().names[list.lines[i]];
}
std::int64_t ValueOf(const ValuableList& list, std::size_t i) {
  return GemLines().values[list.lines[i]];
}

using RollGemsTest = testing::RollCaseTest<testing::Valuable>;

TEST_P(RollGemsTest, DrawsKindThenSizeAndQuality) {
  const GemCase& c = GetParam();
  testing::ScriptedDice dice(c.rolls);
  ValuableList list;
  // The size of lines sets how many gems are rolled, so this one entry asks for one gem.
  list.lines = {kNoSuchLine};
  std::optional<std::int64_t> total;
  RollGems(dice, list, total);
  EXPECT_EQ(NameOf(list, 0), c.expected.name);
  EXPECT_EQ(ValueOf(list, 0), c.expected.value);
  // The total adds up the value worked out while rolling, whereas ValueOf reads the one the table
  // worked out when it was built, so each case also holds the two to the same amount.
  EXPECT_EQ(total, c.expected.value);
}

// The description roll of 11 to 20 leaves a gem as it is.
constexpr ScriptedRoll kPlain = D(20, 11);

// The second argument of D is the number shown, the first the die's sides; the kind's die has as
// many sides as its band has kinds. A kind refused for a star has still used up its die, and the
// star mark stays set for the next roll. In CombinedMiddleWords, 4 and 2 choose Jasper at 50, and
// the 10 asks for both words. The size comes first: 2 is small, a quarter, and 4 is fairly poor, a
// half. Together they are one shift by 3, and 50 ÷ 8 gives 6.
INSTANTIATE_TEST_SUITE_P(
    Gems, RollGemsTest,
    ::testing::Values(
        GemCase{"BareKind", {D(100, 46), D(3, 3), kPlain}, {"Topaz", 500}},
        GemCase{"LowestBand", {D(100, 1), D(3, 1), D(20, 20)}, {"Agate", 10}},
        GemCase{"HundredBandLastKind", {D(100, 25), D(5, 5), kPlain}, {"Jade", 100}},
        GemCase{"Diamond", {D(100, 97), D(2, 1), kPlain}, {"Diamond", 10000}},
        // Star gems: 98 to 100 and a 1 set the star mark and roll again, however often.
        GemCase{"StarAfterTwoMarks",
                {D(100, 99), D(2, 1), D(100, 100), D(2, 1), D(100, 72), D(3, 2), kPlain},
                {"Star Ruby", 10000}},
        GemCase{"StarLowestBand",
                {D(100, 98), D(2, 1), D(100, 47), D(2, 1), kPlain},
                {"Star Carbuncle", 2000}},
        GemCase{"StarRetriesOnDiamond",
                {D(100, 98), D(2, 1), D(100, 91), D(2, 1), D(100, 50), D(2, 2), kPlain},
                {"Star Opal", 2000}},
        GemCase{"StarRetriesBelowTheThousandBand",
                {D(100, 100), D(2, 1), D(100, 46), D(3, 2), D(100, 97), D(2, 2), kPlain},
                {"Star Jacinth", 20000}},
        GemCase{"TristalIsNeverAStar",
                {D(100, 98), D(2, 1), D(100, 99), D(2, 2), D(100, 37), kPlain},
                {"Tristal", 37000}},
        GemCase{"BiggestTristal",
                {D(100, 100), D(2, 2), D(100, 100), D(20, 10), D(10, 10), D(10, 10)},
                {"Very good, very large Tristal", 6400000}},
        GemCase{"PoorestAgateIsWorthNothing",
                {D(100, 1), D(3, 1), D(20, 9), D(10, 1), D(10, 1)},
                {"Very poor, very small Agate", 0}},
        // Whole-number division at each step, in the order the words are added: 100 ÷ 8 is 12,
        // then × 8 gives 96, not 100.
        GemCase{"ValueChangesInWordOrder",
                {D(100, 11), D(5, 1), D(20, 10), D(10, 1), D(10, 10)},
                {"Very good, very small Amber", 96}},
        GemCase{"GoodLarge",
                {D(100, 72), D(3, 2), D(20, 9), D(10, 8), D(10, 9)},
                {"Good, large Ruby", 80000}},
        GemCase{
            "SizeVerySmall", {D(100, 72), D(3, 2), D(20, 1), D(10, 1)}, {"Very small Ruby", 625}},
        GemCase{"SizeSmall", {D(100, 72), D(3, 2), D(20, 2), D(10, 3)}, {"Small Ruby", 1250}},
        GemCase{"SizeFairlySmall",
                {D(100, 72), D(3, 2), D(20, 3), D(10, 4)},
                {"Fairly small Ruby", 2500}},
        GemCase{"SizeFairlyLarge",
                {D(100, 72), D(3, 2), D(20, 4), D(10, 7)},
                {"Fairly large Ruby", 10000}},
        GemCase{"SizeLarge", {D(100, 72), D(3, 2), D(20, 4), D(10, 8)}, {"Large Ruby", 20000}},
        GemCase{"SizeVeryLarge",
                {D(100, 72), D(3, 2), D(20, 1), D(10, 10)},
                {"Very large Ruby", 40000}},
        GemCase{"QualityVeryPoor",
                {D(100, 90), D(3, 3), D(20, 5), D(10, 1)},
                {"Very poor Sapphire", 625}},
        GemCase{"QualityPoor", {D(100, 90), D(3, 3), D(20, 6), D(10, 2)}, {"Poor Sapphire", 1250}},
        GemCase{"QualityFairlyPoor",
                {D(100, 90), D(3, 3), D(20, 7), D(10, 5)},
                {"Fairly poor Sapphire", 2500}},
        GemCase{"QualityFairlyGood",
                {D(100, 90), D(3, 3), D(20, 8), D(10, 6)},
                {"Fairly good Sapphire", 10000}},
        GemCase{"QualityGood", {D(100, 90), D(3, 3), D(20, 8), D(10, 9)}, {"Good Sapphire", 20000}},
        GemCase{"QualityVeryGood",
                {D(100, 90), D(3, 3), D(20, 5), D(10, 10)},
                {"Very good Sapphire", 40000}},
        GemCase{"CombinedMiddleWords",
                {D(100, 4), D(3, 2), D(20, 10), D(10, 2), D(10, 4)},
                {"Fairly poor, small Jasper", 6}}),
    hoard::testing::CaseName());

// The first gem takes all its rolls before the second begins. The 46 gives a Topaz at 500 and the
// 4 a Crystal at 50, and the total, which starts without a value, counts as 0 before they are
// added.
TEST(RollGems, FillsEveryEntryAndAddsToTheTotal) {
  testing::ScriptedDice dice{D(100, 46), D(3, 3), kPlain, D(100, 4), D(3, 1), kPlain};
  ValuableList list;
  list.lines.resize(2);
  std::optional<std::int64_t> total;
  RollGems(dice, list, total);
  EXPECT_EQ(NameOf(list, 0), "Topaz");
  EXPECT_EQ(NameOf(list, 1), "Crystal");
  EXPECT_EQ(total, 550);
}

// A list handed in again keeps nothing of the gems it held: each line is written anew.
TEST(RollGems, WritesEachLineAnewOverTheLineTheEntryHeld) {
  testing::ScriptedDice dice{D(100, 46), D(3, 3),   kPlain,   D(100, 4),
                             D(3, 2),    D(20, 10), D(10, 2), D(10, 4)};
  ValuableList list;
  list.lines = {kNoSuchLine, 0};
  std::optional<std::int64_t> total;
  RollGems(dice, list, total);
  EXPECT_EQ(NameOf(list, 0), "Topaz");
  EXPECT_EQ(NameOf(list, 1), "Fairly poor, small Jasper");
}

// Lines of equal numbers read alike, and every line a gem can have has a number of its own.
TEST(GemLines, EveryLineHasANumberOfItsOwn) {
  const NumberedLines& lines = GemLines();
  ASSERT_EQ(lines.names.size(), lines.values.size());
  // The value is part of the key because tristals of every thousand share their names. Even the
  // two poorest words keep them apart: 1000 ÷ 64 gives 15 and 2000 ÷ 64 gives 31.
  std::set<std::pair<std::string_view, std::int64_t>> seen;
  // This covers the whole table, including the star Diamonds that no roll gives.
  for (std::size_t i = 0; i < lines.names.size(); ++i) {
    // emplace reports false for a pair already seen, and EXPECT lets the loop go on, so every
    // repeated line is named rather than just the first.
    EXPECT_TRUE(seen.emplace(lines.names[i], lines.values[i]).second) << lines.names[i];
  }
}

}  // namespace
}  // namespace hoard
