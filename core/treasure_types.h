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

// The table is written with the shorthands of this namespace, kept out of the way of their
// users.
namespace treasure_table {

// "chance %: lowest to highest × factor"
constexpr TreasureEntry Roll(int chance, int lowest, int highest, int factor = 1) {
  return {true, chance, true, false, lowest, highest, factor};
}

// "chance %: amount"
constexpr TreasureEntry Fixed(int chance, int amount) {
  return {true, chance, true, true, amount, amount, 1};
}

// "always: lowest to highest"
constexpr TreasureEntry Always(int lowest, int highest) {
  return {true, 100, false, false, lowest, highest, 1};
}

inline constexpr TreasureEntry kNo{};
// The amounts of coins the table gives in thousands and in tens of thousands.
inline constexpr int kThousand = 1000;
inline constexpr int kTenThousand = 10000;
using enum AllocationRule;

inline constexpr std::array<TreasureTypeRow, kTreasureTypeCount> kRows{{
    // Entries per row: cp, sp, ep, gp, pp, gems, jewelry, special treasures, magic items.
    {'A',
     {Roll(25, 1, 6, kThousand), Roll(30, 1, 6, kThousand), Roll(20, 1, 4, kThousand),
      Roll(35, 2, 12, kThousand), Roll(25, 1, 2, kThousand), Roll(50, 6, 36), Roll(50, 6, 36),
      Roll(10, 1, 2), Fixed(30, 3)},
     kNone},
    {'B',
     {Roll(50, 1, 8, kThousand), Roll(25, 1, 6, kThousand), Roll(25, 1, 4, kThousand),
      Roll(35, 1, 3, kThousand), kNo, Roll(25, 1, 6), Roll(25, 1, 6), kNo, Fixed(10, 1)},
     kArmsOnly},
    {'C',
     {Roll(20, 1, 12, kThousand), Roll(30, 1, 4, kThousand), Roll(10, 1, 4, kThousand), kNo, kNo,
      Roll(25, 1, 4), Roll(25, 1, 4), Roll(5, 1, 2), Fixed(10, 2)},
     kNone},
    {'D',
     {Roll(10, 1, 8, kThousand), Roll(15, 1, 12, kThousand), kNo, Roll(60, 1, 6, kThousand), kNo,
      Roll(30, 1, 8), Roll(30, 1, 8), Roll(10, 1, 2), Fixed(15, 3)},
     kFirstPotion},
    {'E',
     {Roll(5, 1, 10, kThousand), Roll(30, 1, 12, kThousand), Roll(25, 1, 4, kThousand),
      Roll(25, 1, 8, kThousand), kNo, Roll(10, 1, 10), Roll(10, 1, 10), Roll(15, 1, 2),
      Fixed(25, 4)},
     kFirstScroll},
    {'F',
     {kNo, Roll(10, 2, 20, kThousand), Roll(20, 1, 8, kThousand), Roll(45, 1, 12, kThousand),
      Roll(30, 1, 3, kThousand), Roll(20, 2, 12), Roll(10, 1, 12), Roll(20, 1, 3), Fixed(30, 5)},
     kPotionScrollNoWeapons},
    {'G',
     {kNo, kNo, kNo, Roll(50, 1, 4, kTenThousand), Roll(50, 1, 6, kThousand), Roll(25, 3, 18),
      Roll(25, 1, 10), Roll(30, 1, 3), Fixed(35, 5)},
     kFirstScroll},
    {'H',
     {Roll(25, 3, 24, kThousand), Roll(50, 1, 100, kThousand), Roll(50, 1, 4, kTenThousand),
      Roll(50, 1, 6, kTenThousand), Roll(25, 5, 20, kThousand), Roll(50, 1, 100), Roll(50, 10, 40),
      Roll(10, 1, 2), Fixed(15, 6)},
     kPotionScroll},
    {'I',
     {kNo, kNo, kNo, kNo, Roll(30, 1, 8, kThousand), Roll(50, 2, 12), Roll(50, 2, 12),
      Roll(5, 1, 2), Fixed(15, 1)},
     kNone},
    {'J',
     {Roll(25, 1, 4, kThousand), Roll(10, 1, 3, kThousand), kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     kNone},
    {'K',
     {kNo, Roll(30, 1, 6, kThousand), Roll(10, 1, 2, kThousand), kNo, kNo, kNo, kNo, kNo, kNo},
     kNone},
    {'L', {kNo, kNo, kNo, kNo, kNo, Roll(50, 1, 4), kNo, kNo, kNo}, kNone},
    {'M',
     {kNo, kNo, kNo, Roll(40, 2, 8, kThousand), Roll(50, 3, 30, kThousand), Roll(55, 5, 20),
      Roll(45, 2, 12), kNo, kNo},
     kNone},
    {'N', {kNo, kNo, kNo, kNo, kNo, kNo, kNo, Roll(10, 1, 2), Roll(40, 2, 8)}, kAllPotions},
    {'O', {kNo, kNo, kNo, kNo, kNo, kNo, kNo, Roll(10, 1, 3), Roll(50, 1, 4)}, kAllScrolls},
    {'P', {Always(3, 24), kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kNone},
    {'Q', {kNo, Always(3, 8), kNo, kNo, kNo, kNo, kNo, kNo, kNo}, kNone},
    {'R', {kNo, kNo, Always(2, 12), kNo, kNo, kNo, kNo, kNo, kNo}, kNone},
    {'S', {kNo, kNo, kNo, Always(2, 8), kNo, Fixed(5, 1), kNo, kNo, kNo}, kNone},
    {'T', {kNo, kNo, kNo, kNo, Always(1, 6), Fixed(5, 1), kNo, kNo, kNo}, kNone},
    {'U',
     {Roll(10, 1, 100), Roll(10, 1, 100), kNo, Roll(5, 1, 100), kNo, Roll(5, 1, 2), Roll(5, 1, 4),
      Fixed(2, 1), Fixed(2, 1)},
     kNone},
    {'V',
     {kNo, Roll(10, 1, 100), Roll(5, 1, 100), Roll(10, 1, 100), Roll(5, 1, 100), Roll(10, 1, 2),
      Roll(10, 1, 4), Fixed(5, 1), Fixed(5, 1)},
     kNone},
}};

}  // namespace treasure_table

// The rows of types A to V, index 0 to 21; known when the program is built, so that the hoard
// loop rolls each type with its own code.
inline constexpr std::array<TreasureTypeRow, kTreasureTypeCount> kTreasureTypeTable =
    treasure_table::kRows;

}  // namespace hoard

#endif  // HOARD_CORE_TREASURE_TYPES_H_
