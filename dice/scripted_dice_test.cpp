/*
 * Tests that a script followed exactly passes and that each kind of departure gives a failure with
 * a known text. EXPECT_NONFATAL_FAILURE catches that failure and accepts exactly one, so the dice
 * are created and destroyed inside its block.
 */
#include "dice/scripted_dice.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

namespace hoard::testing {
namespace {

TEST(ScriptedDice, HandsOutTheScriptedRollsInOrder) {
  ScriptedDice dice{D(6, 4), Between(2, 12, 12), D(100, 1)};
  EXPECT_EQ(dice.Uniform(6, 1), 4);
  EXPECT_EQ(dice.Uniform(11, 2), 12);
  EXPECT_EQ(dice.D100(), 1);
  dice.Reseed();
  EXPECT_EQ(dice.reseeds(), 1);
}

// The refused D(8) request leaves the D(6) roll in place; drawing it afterwards keeps the
// destructor from adding a second failure.
TEST(ScriptedDice, FailsOnARollOfAnotherRange) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDice dice{D(6, 4)};
        EXPECT_THROW(dice.Uniform(8, 1), ScriptMismatch);
        dice.Uniform(6, 1);
      },
      "asked for D(8) but the script holds D(6) -> 4");
}

TEST(ScriptedDice, FailsOnARollPastTheEnd) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDice dice{D(6, 4)};
        dice.Uniform(6, 1);
        EXPECT_THROW(dice.D100(), ScriptMismatch);
      },
      "past the end of the script");
}

TEST(ScriptedDice, FailsOnRollsLeftUnused) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDice dice({D(6, 4), Between(3, 8, 5)});
      },
      "2 scripted roll(s) left unused");
}

// The impossible result is still handed out, and drawing it leaves the constructor's failure as
// the only one.
TEST(ScriptedDice, FailsOnAResultOutsideItsRange) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDice dice{D(6, 7)};
        dice.Uniform(6, 1);
      },
      "cannot come up");
}

}  // namespace
}  // namespace hoard::testing
