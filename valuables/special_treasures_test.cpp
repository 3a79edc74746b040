/*
 * Plays scripted dice through RollSpecialTreasures, one item at a time, and compares the item's
 * name, value and encumbrance. The parameterized test uses varied amounts to show the order of the
 * draws and the arithmetic on them; the loop after it uses the lowest amounts to show where each
 * row of the percentile roll begins and ends. A script follows the order in which the code draws:
 * row, count if the row has one, encumbrance, value. A roll out of that order would belong to
 * another amount.
 */
#include "valuables/special_treasures.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "dice/scripted_dice.h"
#include "testing/roll_case.h"

namespace hoard {
namespace {

using testing::Between;
using testing::D;
using testing::ScriptedRoll;

// One item: the rolls that make it and what they must give. The expected value stands before the
// encumbrance, although the encumbrance is rolled first, so the last two numbers of a case are in
// the opposite order to its rolls.
struct SpecialCase {
  const char* name;
  std::vector<ScriptedRoll> rolls;
  const char* item;
  std::int64_t value;
  std::int64_t encumbrance;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SpecialCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

class RollSpecialTreasuresTest : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(RollSpecialTreasuresTest, DrawsTheAmountsInTheRowsOrder) {
  const SpecialCase& c = GetParam();
  testing::ScriptedDice dice(c.rolls);
  ValuableList list;
  list.names.resize(1);
  // No row can give -1, as the amounts are all positive, so a value or an encumbrance that the
  // roll did not write shows up as a mismatch.
  list.values = {-1};
  list.encumbrances = {-1};
  std::optional<std::int64_t> total;
  RollSpecialTreasures(dice, list, total);
  EXPECT_EQ(list.names[0], c.item);
  EXPECT_EQ(list.values[0], c.value);
  EXPECT_EQ(list.encumbrances[0], c.encumbrance);
  EXPECT_EQ(total, c.value);
}

// An amount adds its fixed part before it multiplies, for each unit on its own: perfume rolls of 1
// and 10 give (1 + 5) * 10 = 60 and (10 + 5) * 10 = 150, together 210. Wine mixes both ways of
// rolling: a single 1 gives the encumbrance of all three bottles, (1 + 3) * 10 = 40, while the
// value adds up 1, 2 and 3. Names that begin with the count have a leading blank, which the
// comparison includes.
INSTANTIATE_TEST_SUITE_P(
    Rows, RollSpecialTreasuresTest,
    ::testing::Values(
        // Plain rows: encumbrance, then value.
        SpecialCase{
            "RareBook", {D(100, 1), Between(2, 200, 150), D(100, 37)}, "Rare book", 370, 150},
        SpecialCase{"RareBookUpperEnd",
                    {D(100, 10), Between(2, 200, 2), D(100, 100)},
                    "Rare book",
                    1000,
                    2},
        SpecialCase{"CommonFurPelt", {D(100, 11), D(6, 3), D(4, 2)}, "Common fur pelt", 2, 30},
        SpecialCase{"CommonFurCape", {D(100, 13), D(8, 2), D(6, 5)}, "Common fur cape", 500, 60},
        SpecialCase{"CommonFurCoat",
                    {D(100, 20), Between(2, 12, 12), Between(2, 11, 11)},
                    "Common fur coat",
                    1100,
                    200},
        SpecialCase{
            "RareFurPelt", {D(100, 21), D(6, 1), Between(2, 12, 12)}, "Rare fur pelt", 12, 10},
        SpecialCase{
            "RareFurCape", {D(100, 27), D(8, 8), Between(4, 24, 4)}, "Rare fur cape", 400, 120},
        SpecialCase{
            "RareFurCoat", {D(100, 28), Between(2, 12, 2), D(6, 6)}, "Rare fur coat", 6000, 100},
        // Incense and perfume: the count, then a value roll per unit; a stick or vial weighs 1 cn.
        SpecialCase{"Incense",
                    {D(100, 31), D(10, 4), Between(5, 30, 5), Between(5, 30, 30),
                     Between(5, 30, 20), Between(5, 30, 6)},
                    " 4 sticks of rare incense",
                    61,
                    4},
        SpecialCase{"Perfume",
                    {D(100, 40), D(10, 2), D(10, 1), D(10, 10)},
                    " 2 vials of rare perfume",
                    210,
                    2},
        // Tapestry and silk: the square feet, an encumbrance roll each, then a value roll each.
        SpecialCase{"Tapestry",
                    {D(100, 41), D(20, 2), D(6, 1), D(6, 6), Between(2, 20, 2), Between(2, 20, 20)},
                    "Tapestry, 2 square feet",
                    22,
                    700},
        SpecialCase{"Silk", {D(100, 65), D(50, 1), D(6, 3), D(8, 8)}, "Silk, 1 square feet", 8, 30},
        SpecialCase{
            "AnimalSkin", {D(100, 66), Between(5, 20, 20), D(10, 7)}, "Animal skin", 7, 200},
        SpecialCase{"MonsterSkin", {D(100, 85), D(100, 100), D(10, 3)}, "Monster skin", 300, 5000},
        // Rare spice: E cn, then a value roll for each of them.
        SpecialCase{"RareSpice",
                    {D(100, 86), D(100, 2), Between(4, 16, 4), Between(4, 16, 16)},
                    "Rare spice",
                    20,
                    2},
        SpecialCase{"Statuette", {D(100, 95), D(100, 35), D(10, 7)}, "Statuette", 700, 35},
        // Wine: the bottles, one encumbrance roll for all, then a value roll per bottle.
        SpecialCase{"Wine",
                    {D(100, 100), D(20, 3), D(6, 1), D(6, 1), D(6, 2), D(6, 3)},
                    " 3 bottles of rare wine",
                    6,
                    40}),
    hoard::testing::CaseName());

// Every row at both ends of its rolls, with the lowest amounts, so that each end shows the
// row's name, its value and its encumbrance.
TEST(RollSpecialTreasures, EveryRowFromEndToEnd) {
  // A row of the percentile roll, from lowest to highest inclusive, and the item its smallest
  // amounts make.
  struct Row {
    int lowest;
    int highest;
    std::vector<ScriptedRoll> amounts;  // count, encumbrance and value rolls, all at their lowest
    const char* item;
    std::int64_t value;
    std::int64_t encumbrance;
  };
  // Rows with a count roll a 1 for it, so one roll per unit comes to one roll in all and the sums
  // stay those of a single unit. The fixed parts still show at the lowest roll: a fur cape weighs
  // (1 + 4) * 10 = 50, a fur coat (2 + 8) * 10 = 100.
  const Row rows[] = {
      {1, 10, {Between(2, 200, 2), D(100, 1)}, "Rare book", 10, 2},
      {11, 12, {D(6, 1), D(4, 1)}, "Common fur pelt", 1, 10},
      {13, 17, {D(8, 1), D(6, 1)}, "Common fur cape", 100, 50},
      {18, 20, {Between(2, 12, 2), Between(2, 11, 2)}, "Common fur coat", 200, 100},
      {21, 22, {D(6, 1), Between(2, 12, 2)}, "Rare fur pelt", 2, 10},
      {23, 27, {D(8, 1), Between(4, 24, 4)}, "Rare fur cape", 400, 50},
      {28, 30, {Between(2, 12, 2), D(6, 1)}, "Rare fur coat", 1000, 100},
      {31, 35, {D(10, 1), Between(5, 30, 5)}, " 1 sticks of rare incense", 5, 1},
      {36, 40, {D(10, 1), D(10, 1)}, " 1 vials of rare perfume", 60, 1},
      {41, 55, {D(20, 1), D(6, 1), Between(2, 20, 2)}, "Tapestry, 1 square feet", 2, 100},
      {56, 65, {D(50, 1), D(6, 1), D(8, 1)}, "Silk, 1 square feet", 1, 10},
      {66, 75, {Between(5, 20, 5), D(10, 1)}, "Animal skin", 1, 50},
      {76, 85, {D(100, 1), D(10, 1)}, "Monster skin", 100, 50},
      {86, 90, {D(100, 1), Between(4, 16, 4)}, "Rare spice", 4, 1},
      {91, 95, {D(100, 1), D(10, 1)}, "Statuette", 100, 1},
      {96, 100, {D(20, 1), D(6, 1), D(6, 1)}, " 1 bottles of rare wine", 1, 40},
  };
  // The rows must follow one another without gap or overlap: after {11, 12} this is 13, where the
  // next row has to begin.
  int next_roll = 1;
  for (const Row& row : rows) {
    EXPECT_EQ(row.lowest, next_roll);
    next_roll = row.highest + 1;
    for (int roll : {row.lowest, row.highest}) {
      SCOPED_TRACE(roll);
      // The roll that picks the row is drawn before its amounts, so it goes in front of them. The
      // script is built anew for both ends of the row, as only this first roll differs.
      std::vector<ScriptedRoll> rolls = {D(100, roll)};
      rolls.insert(rolls.end(), row.amounts.begin(), row.amounts.end());
      testing::ScriptedDice dice(rolls);
      ValuableList list;
      // The number of names sets how many items are rolled; values and encumbrances need the same
      // size, because the roll writes to all three at the same index.
      list.names.resize(1);
      list.values.resize(1);
      list.encumbrances.resize(1);
      std::optional<std::int64_t> total;
      RollSpecialTreasures(dice, list, total);
      EXPECT_EQ(list.names[0], row.item);
      EXPECT_EQ(list.values[0], row.value);
      EXPECT_EQ(list.encumbrances[0], row.encumbrance);
    }
  }
  // The last row must end at 100, which leaves 101 as the next roll.
  EXPECT_EQ(next_roll, 101);
}

}  // namespace
}  // namespace hoard
