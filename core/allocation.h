#ifndef HOARD_CORE_ALLOCATION_H_
#define HOARD_CORE_ALLOCATION_H_

#include <cstdint>

#include "core/treasure_types.h"
#include "dice/dice.h"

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

// The category an allocation roll of 1 to 100 selects.
MagicCategory CategoryOfRoll(int roll);

// Rolls the category of item item_number (counted from 1 within its hoard) of a hoard whose
// type steers its items by rule. The overload for RandomDice rolls alike, drawing directly.
MagicCategory AllocateMagicItem(Dice& dice, AllocationRule rule, int item_number);
MagicCategory AllocateMagicItem(RandomDice& dice, AllocationRule rule, int item_number);

}  // namespace hoard

#endif  // HOARD_CORE_ALLOCATION_H_
