#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"

namespace hoard::marvelous {
namespace {

TEST_P(CategoryTest, RowMakesItsSubRollsAndComposesTheText) {
  const SubtableCase& c = GetParam();
  testing::ScriptedDice dice(c.rolls);
  EXPECT_EQ(c.subtable->roll(dice, c.item_roll), c.text);
}

// The rolls the catalogue leaves without a row favour no name: over the faces of their d23
// each of the category's names comes up exactly once.
TEST(OpenRolls, GiveEveryNameOfTheCategoryOnce) {
  const struct {
    const Subtable* subtable;
    int item_roll;
  } open_rolls[] = {
      {&kPercussion, 52}, {&kPercussion, 61}, {&kWaterTravel, 88}, {&kWaterTravel, 89}};
  for (const auto& open : open_rolls) {
    SCOPED_TRACE(std::string(open.subtable->title) + " " + std::to_string(open.item_roll));
    ASSERT_EQ(open.subtable->names.size(), 23u);
    std::set<std::string> texts;
    for (int face = 1; face <= 23; ++face) {
      testing::ScriptedDice dice{testing::D(23, face)};
      const std::string text = open.subtable->roll(dice, open.item_roll);
      EXPECT_EQ(text, open.subtable->names[static_cast<std::size_t>(face - 1)]);
      texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 23u);
  }
}

}  // namespace
}  // namespace hoard::marvelous
