#include "core/roll_treasure.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "core/dispatch.h"
#include "core/listing.h"
#include "core/treasure_types.h"

namespace hoard {
namespace {

// The sums of the hoard loop. Every hoard adds to every sum, so after the first hoard every
// total has a value: the loop keeps plain numbers, which stay in registers, and the totals
// get them once it is done.
struct HoardSums {
  // The coins, then the gems, the jewelry and the special treasures.
  std::array<float, kCoinColumnCount + 3> counts{};
  std::array<std::int64_t, kCoinColumnCount> exact_coins{};
  std::array<int, kMagicCategoryCount> magic_items{};
};

// Whether the test of entry is one whose outcome is hard to foresee: a branch on it would be
// mispredicted often, and each misprediction stalls every draw after it.
constexpr bool HardToForesee(const TreasureEntry& entry) {
  return entry.tested && entry.chance >= 30 && entry.chance <= 70;
}

// The amount of an entry of the table. The entry is known when the program is built, so the
// tests and rolls it does without leave no code behind, and a test hard to foresee is made
// without a branch on it.
template <TreasureEntry kEntry, typename AnyDice>
int RollAmount(AnyDice& dice) {
  if constexpr (!kEntry.present) {
    return 0;
  } else if constexpr (HardToForesee(kEntry)) {
    const int found = -static_cast<int>(dice.Chance(kEntry.chance));  // all bits, or none
    if constexpr (kEntry.fixed) {
      return kEntry.lowest & found;
    } else {
      const auto [roll] = dice.template UniformUpTo<1>(
          found & 1, kEntry.highest - kEntry.lowest + 1, kEntry.lowest);
      return (roll * kEntry.factor) & found;
    }
  } else {
    if (kEntry.tested && !dice.Chance(kEntry.chance)) return 0;
    if constexpr (kEntry.fixed) {
      return kEntry.lowest;
    } else {
      return dice.Uniform(kEntry.highest - kEntry.lowest + 1, kEntry.lowest) * kEntry.factor;
    }
  }
}

// Rolls quantity hoards of type kType, each with the code of its own row.
template <int kType, typename AnyDice>
void RollHoardsOfType(AnyDice& dice, int quantity, HoardSums& sums) {
  static constexpr const TreasureTypeRow& kRow = kTreasureTypeTable[kType];
  for (int hoard = 0; hoard < quantity; ++hoard) {
    // The elements of a braced list are worked out in order: the columns are rolled in order.
    const auto amounts = [&dice]<std::size_t... kColumn>(std::index_sequence<kColumn...>) {
      return std::array<int, kTreasureColumnCount>{RollAmount<kRow.entries[kColumn]>(dice)...};
    }
    (std::make_index_sequence<kTreasureColumnCount>());
    for (int coin = 0; coin < kCoinColumnCount; ++coin) sums.exact_coins[coin] += amounts[coin];
    // The columns up to the special treasures are counted in order.
    for (int column = 0; column <= static_cast<int>(TreasureColumn::kSpecials); ++column) {
      sums.counts[column] += static_cast<float>(amounts[column]);
    }
    const int magic_items = amounts[static_cast<int>(TreasureColumn::kMagicItems)];
    for (int item = 1; item <= magic_items; ++item) {
      ++sums.magic_items[static_cast<int>(AllocateMagicItem(dice, kRow.rule, item))];
    }
  }
}

template <typename AnyDice>
RollTotals RollAll(AnyDice& dice, const std::array<int, kTreasureTypeCount>& quantities) {
  HoardSums sums;
  // The types in letter order: a fold over the comma runs left to right.
  [&]<int... kType>(std::integer_sequence<int, kType...>) {
    (RollHoardsOfType<kType>(dice, quantities[kType], sums), ...);
  }
  (std::make_integer_sequence<int, kTreasureTypeCount>());
  RollTotals totals;
  totals.exact_coins = sums.exact_coins;
  totals.magic_items = sums.magic_items;
  if (std::all_of(quantities.begin(), quantities.end(), [](int q) { return q == 0; })) {
    return totals;
  }
  for (int coin = 0; coin < kCoinColumnCount; ++coin) totals.coins[coin] = sums.counts[coin];
  totals.gems = sums.counts[static_cast<int>(TreasureColumn::kGems)];
  totals.jewelry = sums.counts[static_cast<int>(TreasureColumn::kJewelry)];
  totals.specials = sums.counts[static_cast<int>(TreasureColumn::kSpecials)];
  return totals;
}

template <typename AnyDice>
void RollTreasureWith(AnyDice& dice, PressState& form, PressRecords* records,
                      const std::optional<PrintLimits>& list_limits) {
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
  WriteResultFields(
      RollAndList(dice, form, totals, kPartEntries, kept, std::move(rooms), list_limits),
      form.results, records);
}

// The production dice are told apart once per press, so that the millions of draws of a
// large press are direct calls instead of virtual ones.
void RollWithDiceOfItsKind(Dice& dice, PressState& form, PressRecords* records,
                           const std::optional<PrintLimits>& list_limits) {
  if (auto* const random = dynamic_cast<RandomDice*>(&dice)) {
    RollTreasureWith(*random, form, records, list_limits);
  } else {
    RollTreasureWith(dice, form, records, list_limits);
  }
}

}  // namespace

RollTotals RollHoards(Dice& dice, const std::array<int, kTreasureTypeCount>& quantities) {
  return RollAll(dice, quantities);
}

void RollTreasure(Dice& dice, PressState& form, const std::optional<PrintLimits>& list_limits) {
  RollWithDiceOfItsKind(dice, form, nullptr, list_limits);
}

void RollTreasureWithRecords(Dice& dice, PressState& form, PressRecords& records,
                             const std::optional<PrintLimits>& list_limits) {
  RollWithDiceOfItsKind(dice, form, &records, list_limits);
}

}  // namespace hoard
