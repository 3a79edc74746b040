#ifndef HOARD_CORE_TREASURE_TYPES_H_
#define HOARD_CORE_TREASURE_TYPES_H_

#include <array>

namespace hoard {

// Treasure types A to V.
inline constexpr int kTreasureTypeCount = 22;

// The kinds of yield of one hoard, in the order a hoard is rolled.
enum class TreasureColumn {
  kCp,
  kSp,
  kEp,
  kGp,
  kPp,
  kGems,
  kJewelry,
  kSpecials,
  kMagicItems,
  kCount,  // not a column: the number of them
};
inline constexpr int kTreasureColumnCount = static_cast<int>(TreasureColumn::kCount);
// The coin columns kCp to kPp come first.
inline constexpr int kCoinColumnCount = static_cast<int>(TreasureColumn::kPp) + 1;

// How the magic items of a hoard are steered into categories.
enum class AllocationRule {
  kNone,
  kArmsOnly,               // armour or weapons only
  kFirstPotion,            // item 1 is a potion
  kFirstScroll,            // item 1 is a scroll
  kPotionScrollNoWeapons,  // a potion, a scroll, then no weapons
  kPotionScroll,           // a potion, a scroll, then anything
  kAllPotions,
  kAllScrolls,
};

// One cell of the treasure-type table: an optional percentage test, then an amount that is
// either a fixed number or one uniform roll over lowest to highest, times a factor.
struct TreasureEntry {
  bool present = false;
  int chance = 100;  // percent; an entry without a test has 100 and makes no test
  bool tested = false;
  bool fixed = false;
  int lowest = 0;
  int highest = 0;
  int factor = 1;
};

struct TreasureTypeRow {
  char letter;
  std::array<TreasureEntry, kTreasureColumnCount> entries;
  AllocationRule rule;
};

// The rows of types A to V, index 0 to 21.
extern const std::array<TreasureTypeRow, kTreasureTypeCount> kTreasureTypeTable;

}  // namespace hoard

#endif  // HOARD_CORE_TREASURE_TYPES_H_
