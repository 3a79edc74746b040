#include <gtest/gtest.h>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"

namespace hoard::marvelous {
namespace {

TEST_P(CategoryTest, RowMakesItsSubRollsAndComposesTheText) {
  const SubtableCase& c = GetParam();
  testing::ScriptedDice dice(c.rolls);
  EXPECT_EQ(c.subtable->roll(dice, c.item_roll), c.text);
}

}  // namespace
}  // namespace hoard::marvelous
