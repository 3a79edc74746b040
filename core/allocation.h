#ifndef HOARD_CORE_ALLOCATION_H_
#define HOARD_CORE_ALLOCATION_H_

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>

#include "core/treasure_types.h"
#include "dice/dice.h"
#include "dice/range_table.h"

namespace hoard {

// The categories of magic items, in the order they are rolled and listed.
enum class MagicCategory : std::uint8_t {
  kPotion,
  kScroll,
  kWandStaffRod,
  kRing,
  kMiscellaneous,
  kArmor,
  kMissileWeapon,
  kSword,
  kOtherWeapon,
  kCount,  // not a category: the number of them
};
inline constexpr int kMagicCategoryCount = static_cast<int>(MagicCategory::kCount);

// The band of allocation rolls of 1 to 100 that selects a category.
struct CategoryRow {
  int high;
  MagicCategory category;
};

inline constexpr std::array<CategoryRow, kMagicCategoryCount> kCategoryRolls{{
    {25, MagicCategory::kPotion},
    {37, MagicCategory::kScroll},
    {46, MagicCategory::kWandStaffRod},
    {52, MagicCategory::kRing},
    {62, MagicCategory::kMiscellaneous},
    {72, MagicCategory::kArmor},
    {83, MagicCategory::kMissileWeapon},
    {92, MagicCategory::kSword},
    {100, MagicCategory::kOtherWeapon},
}};
static_assert(CoversDie(kCategoryRolls, 100));

// The category an allocation roll of 1 to 100 selects.
// REQUIRES: 1 <= roll <= 100
inline MagicCategory CategoryOfRoll(int roll) {
  static constexpr auto kCategoryOfRoll = RowsByRoll<100>(kCategoryRolls);
  return kCategoryRolls[kCategoryOfRoll[static_cast<std::size_t>(roll)]].category;
}

// How a rule steers the allocation rolls of a hoard's items: a roll forced on the first item,
// on the second and on each after them (0 where none is), and the rolls that stand unforced;
// an unforced roll outside them is drawn again until one lands inside.
struct Steering {
  std::array<int, 3> forced;
  int lowest = 1;
  int highest = 100;
};

// The steering of every rule, in rule order.
inline constexpr std::array<Steering, 8> kSteerings = [] {
  constexpr int kPotionRoll = 1;
  constexpr int kScrollRoll = 30;
  std::array<Steering, 8> steerings{};
  const auto at = [&steerings](AllocationRule rule) -> Steering& {
    return steerings[static_cast<std::size_t>(rule)];
  };
  at(AllocationRule::kArmsOnly).lowest = 63;
  at(AllocationRule::kFirstPotion).forced = {kPotionRoll, 0, 0};
  at(AllocationRule::kFirstScroll).forced = {kScrollRoll, 0, 0};
  // No weapons after the potion and the scroll.
  at(AllocationRule::kPotionScrollNoWeapons) = {{kPotionRoll, kScrollRoll, 0}, 1, 72};
  at(AllocationRule::kPotionScroll).forced = {kPotionRoll, kScrollRoll, 0};
  at(AllocationRule::kAllPotions).forced = {kPotionRoll, kPotionRoll, kPotionRoll};
  at(AllocationRule::kAllScrolls).forced = {kScrollRoll, kScrollRoll, kScrollRoll};
  return steerings;
}();

// Rolls the category of item item_number (counted from 1 within its hoard) of a hoard whose
// type steers its items by rule. Defined here, so that the hoard loop draws from its own copy
// of the production dice without a call, which would take the copy's address and keep its
// state in memory instead of registers.
// REQUIRES: item_number >= 1
template <std::derived_from<Dice> AnyDice>
MagicCategory AllocateMagicItem(AnyDice& dice, AllocationRule rule, int item_number) {
  const Steering& steering = kSteerings[static_cast<std::size_t>(rule)];
  // The roll is drawn even where the rule then replaces it.
  int roll = dice.D100();
  const int forced = steering.forced[static_cast<std::size_t>(std::min(item_number, 3) - 1)];
  if (forced != 0) return CategoryOfRoll(forced);
  while (roll < steering.lowest || roll > steering.highest) roll = dice.D100();
  return CategoryOfRoll(roll);
}

}  // namespace hoard

#endif  // HOARD_CORE_ALLOCATION_H_
