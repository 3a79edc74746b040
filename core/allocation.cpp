#include "core/allocation.h"

#include <array>

#include "dice/range_table.h"

namespace hoard {
namespace {

struct CategoryRow {
  int high;
  MagicCategory category;
};

constexpr std::array<CategoryRow, kMagicCategoryCount> kCategoryRolls{{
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
// Every category has its band, in category order.
static_assert([] {
  for (std::size_t i = 0; i < kCategoryRolls.size(); ++i) {
    if (kCategoryRolls[i].category != static_cast<MagicCategory>(i)) return false;
  }
  return true;
}());

constexpr int kPotionRoll = 1;
constexpr int kScrollRoll = 30;
constexpr int kLowestArmsRoll = 63;
constexpr int kHighestNonWeaponRoll = 72;

template <typename AnyDice>
MagicCategory Allocate(AnyDice& dice, AllocationRule rule, int item_number) {
  // The roll is drawn even where the rule then replaces it.
  int roll = dice.D100();
  switch (rule) {
    case AllocationRule::kNone:
      break;
    case AllocationRule::kArmsOnly:
      while (roll < kLowestArmsRoll) roll = dice.D100();
      break;
    case AllocationRule::kFirstPotion:
      if (item_number == 1) roll = kPotionRoll;
      break;
    case AllocationRule::kFirstScroll:
      if (item_number == 1) roll = kScrollRoll;
      break;
    case AllocationRule::kPotionScrollNoWeapons:
      if (item_number == 1) {
        roll = kPotionRoll;
      } else if (item_number == 2) {
        roll = kScrollRoll;
      } else {
        while (roll > kHighestNonWeaponRoll) roll = dice.D100();
      }
      break;
    case AllocationRule::kPotionScroll:
      if (item_number == 1) roll = kPotionRoll;
      if (item_number == 2) roll = kScrollRoll;
      break;
    case AllocationRule::kAllPotions:
      roll = kPotionRoll;
      break;
    case AllocationRule::kAllScrolls:
      roll = kScrollRoll;
      break;
  }
  return CategoryOfRoll(roll);
}

}  // namespace

MagicCategory CategoryOfRoll(int roll) { return Lookup(kCategoryRolls, roll).category; }

MagicCategory AllocateMagicItem(Dice& dice, AllocationRule rule, int item_number) {
  return Allocate(dice, rule, item_number);
}

MagicCategory AllocateMagicItem(RandomDice& dice, AllocationRule rule, int item_number) {
  return Allocate(dice, rule, item_number);
}

}  // namespace hoard
