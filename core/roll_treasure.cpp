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

void Add(std::optional<float>& total, float amount) { total = total.value_or(0.0f) + amount; }

template <typename AnyDice>
void RollHoard(AnyDice& dice, const TreasureTypeRow& row, RollTotals& totals) {
  std::array<int, kTreasureColumnCount> amounts{};
  for (int column = 0; column < kTreasureColumnCount; ++column) {
    amounts[column] = RollAmount(dice, row.entries[column]);
  }
  for (int coin = 0; coin < kCoinColumnCount; ++coin) {
    Add(totals.coins[coin], static_cast<float>(amounts[coin]));
    totals.exact_coins[coin] += amounts[coin];
  }
  Add(totals.gems, static_cast<float>(amounts[static_cast<int>(TreasureColumn::kGems)]));
  Add(totals.jewelry, static_cast<float>(amounts[static_cast<int>(TreasureColumn::kJewelry)]));
  Add(totals.specials, static_cast<float>(amounts[static_cast<int>(TreasureColumn::kSpecials)]));
  const int magic_items = amounts[static_cast<int>(TreasureColumn::kMagicItems)];
  for (int item = 1; item <= magic_items; ++item) {
    ++totals.magic_items[static_cast<int>(AllocateMagicItem(dice, row.rule, item))];
  }
}

template <typename AnyDice>
RollTotals RollAll(AnyDice& dice, const std::array<int, kTreasureTypeCount>& quantities) {
  RollTotals totals;
  for (int type = 0; type < kTreasureTypeCount; ++type) {
    const TreasureTypeRow& row = kTreasureTypeTable[type];
    for (int hoard = 0; hoard < quantities[type]; ++hoard) RollHoard(dice, row, totals);
  }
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
