/*
 * Checks the marvelous item tables in two ways: single item rolls with scripted dice against an
 * exact text, and whole categories with seeded random dice against the names their table holds.
 * The category list feeds the second kind. Its counts and dice are written out apart from the
 * tables, so a name added to or taken from a table must be matched here.
 */
#include "items/marvelous/subtables.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "dice/dice.h"
#include "dice/scripted_dice.h"
#include "items/marvelous/subtable_case.h"

namespace hoard::marvelous {
namespace {

TEST_P(SubtableWalk, MakesTheRowsSubRollsAndComposesItsText) {
  const SubtableCase& c = GetParam();
  // The item roll is passed in as an argument, so the script holds just the sub-rolls and is empty
  // for a row with a fixed name.
  testing::ScriptedDice dice(c.rolls);
  EXPECT_EQ(c.subtable->roll(dice, c.item_roll), c.text);
}

// A category with the number of names its table holds and the die its item roll is made on.
struct Category {
  const Subtable* subtable;
  std::size_t names;
  int item_die;
};

constexpr std::array<Category, 12> kCategories{{
    {&kLightsAndPipes, 20, 100},
    {&kHouseholdGoods, 18, 100},
    {&kJewelryAndCharms, 56, 100},
    {&kHorns, 9, 100},
    {&kPercussion, 23, 100},
    {&kStringedInstruments, 13, 100},
    {&kWindInstruments, 17, 100},
    {&kMiscellany, 59, 89},
    {&kBooksAndWriting, 21, 100},
    {&kTools, 36, 94},
    {&kLandTravel, 19, 100},
    {&kWaterTravel, 23, 100},
}};

class SubtableData : public ::testing::TestWithParam<Category> {};

TEST_P(SubtableData, HoldsItsCountOfDistinctNames) {
  const Category& category = GetParam();
  EXPECT_FALSE(category.subtable->title.empty());
  EXPECT_EQ(category.subtable->names.size(), category.names);
  std::set<std::string_view> seen;
  for (const std::string_view name : category.subtable->names) {
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name.front(), ' ') << "\"" << name << "\"";
    EXPECT_NE(name.back(), ' ') << "\"" << name << "\"";
    // insert gives false in second for a name already in the set, so a repeat is reported by name
    // even when the count above is right.
    EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
  }
}

// Every item roll of the category's die lands on a row whose text carries one of the
// category's names, and over many rolls every name turns up.
TEST_P(SubtableData, EveryItemRollYieldsANamedTextAndEveryNameTurnsUp) {
  const Category& category = GetParam();
  const auto names = category.subtable->names;
  std::set<std::string_view> found;
  RandomDice dice(20260801);
  for (int item_roll = 1; item_roll <= category.item_die; ++item_roll) {
    // One item roll can lead to many names, as 88 in water travel can give any of 23, so each is
    // drawn repeatedly.
    for (int draw = 0; draw < 200; ++draw) {
      const std::string text = category.subtable->roll(dice, item_roll);
      ASSERT_FALSE(text.empty()) << "item roll " << item_roll;
      bool named = false;
      for (const std::string_view name : names) {
        // Searches within the text because pieces may surround a name: "Cursed Shovel of Digging"
        // counts for "Shovel of Digging".
        if (text.find(name) == std::string::npos) continue;
        named = true;
        found.insert(name);
      }
      ASSERT_TRUE(named) << "item roll " << item_roll << " gave \"" << text << "\"";
    }
  }
  EXPECT_EQ(found.size(), names.size());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SubtableData, ::testing::ValuesIn(kCategories),
                         [](const ::testing::TestParamInfo<Category>& info) {
                           std::string title(info.param.subtable->title);
                           for (char& c : title) {
                             // GoogleTest accepts letters, digits and underscores in a parameter
                             // name, so "land travel" becomes "land_travel".
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return title;
                         });

}  // namespace
}  // namespace hoard::marvelous
