#include "core/roll_treasure.h"

#include <type_traits>
#include <utility>

#include "core/dispatch.h"
#include "core/listing.h"
#include "core/treasure_types.h"

namespace hoard {
namespace {

template <typename AnyDice>
int RollAmount(AnyDice& dice, const TreasureEntry& entry) {
  if (!entry.present) return 0;
  if (entry.tested && !dice.Chance(entry.chance)) return 0;
  if (entry.fixed) return entry.lowest;
  const int roll = dice.Uniform(entry.highest - entry.lowest + 1, entry.lowest);
  return roll * entry.factor;
}

// The sums of the hoard loop. Every hoard adds to every sum, so after the first hoard every
// total has a value: the loop keeps plain numbers, which stay in registers, and the totals
// get them once it is done.
struct HoardSums {
  // The coins, then the gems, the jewelry and the special treasures.
  std::array<float, kCoinColumnCount + 3> counts{};
  std::array<std::int64_t, kCoinColumnCount> exact_coins{};
  std::array<int, kMagicCategoryCount> magic_items{};
};

template <typename AnyDice>
void RollHoard(AnyDice& dice, const TreasureTypeRow& row, HoardSums& sums) {
  std::array<int, kTreasureColumnCount> amounts{};
  for (int column = 0; column < kTreasureColumnCount; ++column) {
    amounts[column] = RollAmount(dice, row.entries[column]);
  }
  for (int coin = 0; coin < kCoinColumnCount; ++coin) sums.exact_coins[coin] += amounts[coin];
  // The columns up to the special treasures are counted in order.
  for (int column = 0; column <= static_cast<int>(TreasureColumn::kSpecials); ++column) {
    sums.counts[column] += static_cast<float>(amounts[column]);
  }
  const int magic_items = amounts[static_cast<int>(TreasureColumn::kMagicItems)];
  for (int item = 1; item <= magic_items; ++item) {
    ++sums.magic_items[static_cast<int>(AllocateMagicItem(dice, row.rule, item))];
  }
}

template <typename AnyDice>
RollTotals RollAll(AnyDice& dice, const std::array<int, kTreasureTypeCount>& quantities) {
  HoardSums sums;
  bool rolled = false;
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    const TreasureTypeRow& row = kTreasureTypeTable[type];
    for (int hoard = 0; hoard < quantities[type]; ++hoard) RollHoard(dice, row, sums);
    rolled = rolled || quantities[type] > 0;
  }
  RollTotals totals;
  totals.exact_coins = sums.exact_coins;
  totals.magic_items = sums.magic_items;
  if (!rolled) return totals;
  for (int coin = 0; coin < kCoinColumnCount; ++coin) totals.coins[coin] = sums.counts[coin];
  totals.gems = sums.counts[static_cast<int>(TreasureColumn::kGems)];
  totals.jewelry = sums.counts[static_cast<int>(TreasureColumn::kJewelry)];
  totals.specials = sums.counts[static_cast<int>(TreasureColumn::kSpecials)];
  return totals;
}

template <typename AnyDice>
void RollTreasureWith(AnyDice& dice, PressState& form, PressRecords* records) {
  dice.Reseed();
  // The lists of the last press are tens of megabytes for a large press: holding them while
  // the next press builds its own would double the peak, and giving them back would make the
  // next press take as much fresh memory again. Their memory is passed on for the new lists,
  // the other texts given back.
  ListRooms rooms{std::move(form.results.special_print), std::move(form.results.gem_print),
                  std::move(form.results.jewelry_print)};
  for (const ResultFieldName& field : kResultFieldNames) {
    std::string& text = form.results.*field.text;
    text.clear();
    text.shrink_to_fit();
  }
  RollTotals totals;
  if constexpr (std::is_same_v<AnyDice, RandomDice>) {
    RollLocally(dice, [&](RandomDice& local) { totals = RollAll(local, form.quantities); });
  } else {
    totals = RollAll(dice, form.quantities);
  }
  const Records kept = records != nullptr ? Records::kKept : Records::kNone;
  WriteResultFields(RollAndList(dice, form, totals, kPartEntries, kept, std::move(rooms)),
                    form.results, records);
}

// The production dice are told apart once per press, so that the millions of draws of a
// large press are direct calls instead of virtual ones.
void RollWithDiceOfItsKind(Dice& dice, PressState& form, PressRecords* records) {
  if (auto* const random = dynamic_cast<RandomDice*>(&dice)) {
    RollTreasureWith(*random, form, records);
  } else {
    RollTreasureWith(dice, form, records);
  }
}

}  // namespace

RollTotals RollHoards(Dice& dice, const std::array<int, kTreasureTypeCount>& quantities) {
  return RollAll(dice, quantities);
}

void RollTreasure(Dice& dice, PressState& form) { RollWithDiceOfItsKind(dice, form, nullptr); }

void RollTreasureWithRecords(Dice& dice, PressState& form, PressRecords& records) {
  RollWithDiceOfItsKind(dice, form, &records);
}

}  // namespace hoard
