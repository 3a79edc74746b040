#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/press.h"
#include "dice/scripted_dice.h"

namespace hoard {
namespace {

using testing::D;

TEST(DescribeTreasure, SwordsThenOtherWeaponsEachByTheirOwnGenerator) {
  RollTotals totals;
  totals.magic_items[static_cast<int>(MagicCategory::kSword)] = 1;
  totals.magic_items[static_cast<int>(MagicCategory::kOtherWeapon)] = 2;
  // The same weapon roll of 29 is a normal sword and a dagger; only swords roll a curse d10.
  testing::ScriptedDice dice{
      D(100, 29), D(100, 1),  D(100, 41), D(100, 1), D(10, 1),  // the sword
      D(100, 29), D(100, 1),  D(100, 41), D(100, 1),            // the first weapon
      D(100, 65), D(100, 61), D(100, 41), D(100, 1),            // the second
  };
  const PressResult result = DescribeTreasure(dice, FormState{}, totals);
  EXPECT_EQ(result.magic_items[static_cast<int>(MagicCategory::kSword)],
            std::vector<std::string>{"Normal Sword +1 (Cursed)"});
  EXPECT_EQ(result.magic_items[static_cast<int>(MagicCategory::kOtherWeapon)],
            (std::vector<std::string>{"Dagger +1", "Mace +2"}));
}

}  // namespace
}  // namespace hoard
