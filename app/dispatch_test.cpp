/*
 * Checks which generator DescribeTreasure picks for each magic category, with scripted rolls in
 * place of random ones. Each test sets the counts, lists the rolls in the order they are drawn and
 * compares the item names. All categories draw from the same script, so one described out of turn
 * would take rolls meant for another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/press.h"
#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::D;

// Takes the totals by value and returns them, so calls can be chained to add one category at a
// time while earlier counts stay.
RollTotals MagicItems(MagicCategory category, int count, RollTotals totals = {}) {
  totals.magic_items[static_cast<int>(category)] = count;
  return totals;
}

std::vector<std::string> Items(const PressResult& result, MagicCategory category) {
  return result.magic_items[static_cast<int>(category)];
}

TEST(DescribeTreasure, EachCategoryIsDescribedByItsOwnGeneratorInCategoryOrder) {
  RollTotals totals = MagicItems(MagicCategory::kPotion, 1);
  totals = MagicItems(MagicCategory::kWandStaffRod, 1, totals);
  totals = MagicItems(MagicCategory::kMiscellaneous, 1, totals);
  FormState form;
  // Selects the standard table, where 52 is the helm.
  form.ac4_book = false;
  // The same roll of 52 means a different item in each table.
  testing::ScriptedDice dice{D(100, 52), D(100, 91), D(100, 52)};
  const PressResult result = DescribeTreasure(dice, form, totals);
  EXPECT_EQ(Items(result, MagicCategory::kPotion), std::vector<std::string>{"Potion of Healing"});
  EXPECT_EQ(Items(result, MagicCategory::kWandStaffRod),
            std::vector<std::string>{"Rod of Dominion"});
  EXPECT_EQ(Items(result, MagicCategory::kMiscellaneous),
            std::vector<std::string>{"Helm of Telepathy"});
}

TEST(DescribeTreasure, TheAc4BookSwitchChoosesTheMiscellaneousTable) {
  const RollTotals totals = MagicItems(MagicCategory::kMiscellaneous, 2);
  FormState standard;
  standard.ac4_book = false;
  testing::ScriptedDice standard_dice{D(100, 5), D(100, 87), testing::Between(2, 12, 7)};
  EXPECT_EQ(Items(DescribeTreasure(standard_dice, standard, totals), MagicCategory::kMiscellaneous),
            (std::vector<std::string>{"Bag of Holding", "Scarab of Protection,  7 charges"}));

  FormState marvelous;
  marvelous.ac4_book = true;
  testing::ScriptedDice marvelous_dice{D(100, 31), D(100, 31), D(100, 34), D(100, 18)};
  // Two items take four d100 rolls from the catalogue, against three rolls from the standard table
  // above.
  EXPECT_EQ(
      Items(DescribeTreasure(marvelous_dice, marvelous, totals), MagicCategory::kMiscellaneous),
      (std::vector<std::string>{"Caldron of Heating", "Rotten Egg"}));
}

}  // namespace
}  // namespace hoard
