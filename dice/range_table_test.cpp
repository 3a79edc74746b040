/*
 * Checks the range-table helpers on a three-row d10 table. Coverage and die are checked at compile
 * time, so a break there stops the build, while the lookups run as ordinary tests.
 */
#include "dice/range_table.h"

#include <gtest/gtest.h>

#include <array>

#include "dice/scripted_dice.h"

namespace hoard {
namespace {

struct Row {
  int high;
  char name;
};

constexpr std::array<Row, 3> kTable{{{3, 'a'}, {4, 'b'}, {10, 'c'}}};
static_assert(CoversDie(kTable, 10));
static_assert(!CoversDie(kTable, 11));
// This table and the two after it end at the die asked for, yet each has a row that covers no
// roll.
static_assert(!CoversDie(std::array<Row, 2>{{{4, 'a'}, {4, 'b'}}}, 4));
static_assert(!CoversDie(std::array<Row, 2>{{{5, 'a'}, {3, 'b'}}}, 3));
static_assert(!CoversDie(std::array<Row, 1>{{{0, 'a'}}}, 0));
static_assert(DieOf(kTable) == 10);

TEST(Lookup, FindsTheRowHoldingEachRoll) {
  const char expected[] = "aaabcccccc";
  for (int roll = 1; roll <= 10; ++roll) {
    EXPECT_EQ(Lookup(kTable, roll).name, expected[roll - 1]) << roll;
  }
}

TEST(RollOn, RollsTheTablesOwnDie) {
  // 4 is the one roll of row b, and 5 is the first roll of row c.
  testing::ScriptedDice dice{testing::D(10, 4), testing::D(10, 5)};
  EXPECT_EQ(RollOn(dice, kTable).name, 'b');
  EXPECT_EQ(RollOn(dice, kTable).name, 'c');
}

}  // namespace
}  // namespace hoard
