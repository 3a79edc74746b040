/*
 * Plays scripted dice through RollJewelry, one piece at a time, and compares the line it picks and
 * the total it adds up. One test takes single pieces through the band, kind, condition and factor
 * draws; the other walks the value bands of the percentile roll from 1 to 100. Both look the
 * number left in list.lines up in JewelryLines(), so they expect a kind and a value and do not
 * depend on how the lines are numbered.
 */
#include "valuables/jewelry.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "dice/scripted_dice.h"
#include "testing/roll_case.h"

namespace hoard {
namespace {

using testing::D;
using testing::ScriptedRoll;

// The rolls of a piece: band, kind, condition and, where it applies, factor.
using JewelryCase = testing::RollCase<testing::Valuable>;
using RollJewelryTest = testing::RollCaseTest<testing::Valuable>;

TEST_P(RollJewelryTest, DrawsBandKindAndCondition) {
  const JewelryCase& c = GetParam();
  testing::ScriptedDice dice(c.rolls);
  ValuableList list;
  list.lines = {0xffff};
  std::optional<std::int64_t> total;
  RollJewelry(dice, list, total);
  EXPECT_EQ(JewelryLines().names[list.lines[0]], c.expected.name);
  EXPECT_EQ(JewelryLines().values[list.lines[0]], c.expected.value);
  // An empty optional equals no number, so this also fails if the roll leaves total unset.
  EXPECT_EQ(total, c.expected.value);
}

// Conditions 1 to 3 lower the band's value, 4 to 6 keep it and draw no factor, 7 to 9 raise it.
// The same factor roll works both ways: a 1 turns 2,500 into 2,125 (85%) after condition 2, but
// 100 into 115 (115%) after condition 7.
INSTANTIATE_TEST_SUITE_P(
    Pieces, RollJewelryTest,
    ::testing::Values(
        JewelryCase{"Lowest", {D(100, 1), D(10, 1), D(9, 1), D(6, 2)}, {"Anklet", 85}},
        JewelryCase{"Highest", {D(100, 100), D(10, 10), D(9, 9), D(6, 1)}, {"Tiara", 57500}},
        JewelryCase{
            "HundredTimesOneFifteen", {D(100, 1), D(10, 2), D(9, 7), D(6, 1)}, {"Beads", 115}},
        JewelryCase{"OrdinaryMakesNoFactorRoll", {D(100, 25), D(10, 10), D(9, 5)}, {"Pin", 3000}},
        JewelryCase{"OrdinaryUpperEnd", {D(100, 34), D(10, 1), D(9, 6)}, {"Anklet", 3000}},
        // The kind follows the band value before the condition changes it.
        JewelryCase{"ThreeThousandStaysInTheFirstClass",
                    {D(100, 30), D(10, 3), D(9, 8), D(6, 4)},
                    {"Bracelet", 3300}},
        JewelryCase{"FourThousandStartsTheSecondClass",
                    {D(100, 35), D(10, 10), D(9, 3), D(6, 6)},
                    {"Rabbit's foot", 3800}},
        JewelryCase{"TenThousandIsStillTheSecondClass",
                    {D(100, 78), D(10, 5), D(9, 4)},
                    {"Four-leaf clover", 10000}},
        JewelryCase{
            "FifteenThousandStartsTheThirdClass", {D(100, 79), D(10, 5), D(9, 4)}, {"Orb", 15000}},
        JewelryCase{"TwentyFiveHundredTimesEightyFive",
                    {D(100, 17), D(10, 2), D(9, 2), D(6, 1)},
                    {"Beads", 2125}},
        JewelryCase{"WornNinety", {D(100, 2), D(10, 6), D(9, 3), D(6, 3)}, {"Cameo", 450}},
        JewelryCase{"FineOneTen", {D(100, 59), D(10, 8), D(9, 9), D(6, 4)}, {"Necklace", 8250}},
        JewelryCase{"FineOneOhFive", {D(100, 95), D(10, 7), D(9, 7), D(6, 5)}, {"Scarab", 31500}},
        JewelryCase{"WornNinetyFive", {D(100, 7), D(10, 9), D(9, 1), D(6, 6)}, {"Locket", 1425}}),
    hoard::testing::CaseName());

// Every value band at both ends of its rolls, an ordinary piece so that the value is the
// band's own; the first kind of the band's class names it.
TEST(RollJewelry, EveryBandFromEndToEnd) {
  struct Band {
    int lowest;
    int highest;
    std::int64_t value;
  };
  const Band bands[] = {
      {1, 1, 100},     {2, 3, 500},       {4, 6, 1000},    {7, 10, 1500},   {11, 16, 2000},
      {17, 24, 2500},  {25, 34, 3000},    {35, 45, 4000},  {46, 58, 5000},  {59, 69, 7500},
      {70, 78, 10000}, {79, 85, 15000},   {86, 90, 20000}, {91, 94, 25000}, {95, 97, 30000},
      {98, 99, 40000}, {100, 100, 50000},
  };
  // The first percentile roll no band has covered yet. After {4, 6} it is 7, where {7, 10} has to
  // begin, so a gap or an overlap in the table fails.
  int next_roll = 1;
  for (const Band& band : bands) {
    EXPECT_EQ(band.lowest, next_roll);
    next_roll = band.highest + 1;
    for (int roll : {band.lowest, band.highest}) {
      SCOPED_TRACE(roll);
      testing::ScriptedDice dice{D(100, roll), D(10, 1), D(9, 5)};
      ValuableList list;
      list.lines.resize(1);
      std::optional<std::int64_t> total;
      RollJewelry(dice, list, total);
      EXPECT_EQ(JewelryLines().values[list.lines[0]], band.value);
      // The limits are the lowest values of the second and third classes: 3,000 still takes its
      // kind from the first class and 10,000 from the second.
      EXPECT_EQ(JewelryLines().names[list.lines[0]], band.value < 4000    ? "Anklet"
                                                     : band.value < 15000 ? "Armband"
                                                                          : "Amulet");
    }
  }
  EXPECT_EQ(next_roll, 101);
}

}  // namespace
}  // namespace hoard
