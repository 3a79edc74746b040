#include "core/dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::Between;
using testing::D;

RollTotals MagicItems(MagicCategory category, int count, RollTotals totals = {}) {
  totals.magic_items[static_cast<int>(category)] = count;
  return totals;
}

std::vector<std::string> Items(const ListedPress& result, MagicCategory category) {
  return result.magic_items[static_cast<int>(category)];
}

TEST(RollAndList, EveryCategoryIsRolledByItsOwnGeneratorInCategoryOrder) {
  RollTotals totals;
  for (int& count : totals.magic_items) count = 1;
  PressState form;
  form.marvelous_magic = false;
  form.expanded_spells = false;
  testing::ScriptedDice dice{
      D(100, 52),  // potion
      D(100, 6),   // scroll
      D(100, 91),  // wand, staff or rod
      D(100, 10),  // ring
      D(100, 52),  // miscellaneous item
      D(100, 1),  D(100, 91), D(100, 1),          D(10, 1),    D(100, 100),
      D(8, 2),    D(8, 2),                                                // armour
      D(100, 1),  D(100, 1),  Between(2, 20, 12), D(100, 100),            // missiles
      D(100, 29), D(100, 1),  D(100, 41),         D(100, 1),   D(10, 1),  // sword
      D(100, 29), D(100, 1),  D(100, 41),         D(100, 1),              // other weapon
  };
  const ListedPress result = RollAndList(dice, form, totals);
  const std::vector<std::vector<std::string>> expected = {
      {"Potion of Healing"}, {"Cursed Scroll"},
      {"Rod of Dominion"},   {"Ear Ring"},
      {"Helm of Telepathy"}, {"Human-sized Plate mail +1\r\nHuman-sized Small Shield +1"},
      {" 12 Arrows +1"},     {"Normal Sword +1 (Cursed)"},
      {"Dagger +1"},
  };
  for (int category = 0; category < kMagicCategoryCount; ++category) {
    EXPECT_EQ(result.magic_items[category], expected[category]) << "category " << category;
  }
}

TEST(RollAndList, TheAc4BookSwitchChoosesTheMiscellaneousTable) {
  const RollTotals totals = MagicItems(MagicCategory::kMiscellaneous, 2);
  PressState standard;
  standard.marvelous_magic = false;
  testing::ScriptedDice standard_dice{D(100, 5), D(100, 87), testing::Between(2, 12, 7)};
  EXPECT_EQ(Items(RollAndList(standard_dice, standard, totals), MagicCategory::kMiscellaneous),
            (std::vector<std::string>{"Bag of Holding", "Scarab of Protection,  7 charges"}));

  PressState marvelous;
  marvelous.marvelous_magic = true;
  testing::ScriptedDice marvelous_dice{D(100, 31), D(100, 31), D(100, 34), D(100, 18)};
  EXPECT_EQ(Items(RollAndList(marvelous_dice, marvelous, totals), MagicCategory::kMiscellaneous),
            (std::vector<std::string>{"Caldron of Heating", "Rotten Egg"}));
}

TEST(RollAndList, TheSpellListSwitchChoosesTheListOfEveryLaterPick) {
  const RollTotals totals = MagicItems(MagicCategory::kScroll, 1);
  PressState form;
  // A scroll of one magic-user spell of level 1: the lists differ in their dice.
  const auto scroll_rolls = [](testing::ScriptedRoll pick) {
    return std::vector<testing::ScriptedRoll>{D(100, 72), D(100, 1), D(100, 1), D(100, 1), pick};
  };
  testing::ScriptedDice expanded(scroll_rolls(D(684, 1)));
  EXPECT_EQ(Items(RollAndList(expanded, form, totals), MagicCategory::kScroll),
            std::vector<std::string>{"Scroll of Magic User Spells: Accuracy"});
  form.expanded_spells = false;
  testing::ScriptedDice standard(scroll_rolls(D(13, 3)));
  EXPECT_EQ(Items(RollAndList(standard, form, totals), MagicCategory::kScroll),
            std::vector<std::string>{"Scroll of Magic User Spells: Detect Magic"});
  form.expanded_spells = true;
  testing::ScriptedDice again(scroll_rolls(D(684, 2)));
  EXPECT_EQ(Items(RollAndList(again, form, totals), MagicCategory::kScroll),
            std::vector<std::string>{"Scroll of Magic User Spells: Adhesion"});
}

}  // namespace
}  // namespace hoard
