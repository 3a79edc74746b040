#include "valuables/special_treasures.h"

#include <array>
#include <span>
#include <string_view>

#include "dice/range_table.h"
#include "text/number_forms.h"

namespace hoard {
namespace {

// One uniform roll of lowest to highest, then plus, then times.
struct Amount {
  int lowest;
  int highest;
  int plus = 0;
  int times = 1;
};

// Inline, so that the roll of every unit (up to a hundred for spice) is made in place, without
// a call.
template <typename AnyDice>
inline std::int64_t Roll(AnyDice& dice, const Amount& amount) {
  const int roll = dice.Uniform(amount.highest - amount.lowest + 1, amount.lowest);
  return (std::int64_t{roll} + amount.plus) * amount.times;
}

// How an item's encumbrance or value comes about, once it has its count of units (sticks,
// vials, square feet, cn of spice, bottles).
enum class Rolls {
  kOnce,       // one roll for the whole item
  kEachUnit,   // one roll per unit, added up
  kUnitCount,  // the count itself, no roll
};

struct SpecialRow {
  int high;
  std::string_view name;         // the whole name, or the piece before the count
  std::string_view after_count;  // the piece after a count shown in the name; empty for none
  std::optional<Amount> count;   // rolled first; items without one are a single piece
  Rolls encumbrance_rolls;
  Amount encumbrance;
  Rolls value_rolls;
  Amount value;
};

constexpr Amount kNone{0, 0};
using enum Rolls;

constexpr std::array<SpecialRow, 16> kSpecialTreasures{{
    {10, "Rare book", "", {}, kOnce, {2, 200}, kOnce, {1, 100, 0, 10}},
    {12, "Common fur pelt", "", {}, kOnce, {1, 6, 0, 10}, kOnce, {1, 4}},
    {17, "Common fur cape", "", {}, kOnce, {1, 8, 4, 10}, kOnce, {1, 6, 0, 100}},
    {20, "Common fur coat", "", {}, kOnce, {2, 12, 8, 10}, kOnce, {2, 11, 0, 100}},
    {22, "Rare fur pelt", "", {}, kOnce, {1, 6, 0, 10}, kOnce, {2, 12}},
    {27, "Rare fur cape", "", {}, kOnce, {1, 8, 4, 10}, kOnce, {4, 24, 0, 100}},
    {30, "Rare fur coat", "", {}, kOnce, {2, 12, 8, 10}, kOnce, {1, 6, 0, 1000}},
    {35, "", " sticks of rare incense", Amount{1, 10}, kUnitCount, kNone, kEachUnit, {5, 30}},
    {40, "", " vials of rare perfume", Amount{1, 10}, kUnitCount, kNone, kEachUnit, {1, 10, 5, 10}},
    {55, "Tapestry,", " square feet", Amount{1, 20}, kEachUnit, {1, 6, 0, 100}, kEachUnit, {2, 20}},
    {65, "Silk,", " square feet", Amount{1, 50}, kEachUnit, {1, 6, 0, 10}, kEachUnit, {1, 8}},
    {75, "Animal skin", "", {}, kOnce, {5, 20, 0, 10}, kOnce, {1, 10}},
    {85, "Monster skin", "", {}, kOnce, {1, 100, 0, 50}, kOnce, {1, 10, 0, 100}},
    {90, "Rare spice", "", Amount{1, 100}, kUnitCount, kNone, kEachUnit, {4, 16}},
    {95, "Statuette", "", {}, kOnce, {1, 100}, kOnce, {1, 10, 0, 100}},
    {100, "", " bottles of rare wine", Amount{1, 20}, kOnce, {1, 6, 3, 10}, kEachUnit, {1, 6}},
}};
static_assert(CoversDie(kSpecialTreasures, 100));

template <typename AnyDice>
std::int64_t RollFor(AnyDice& dice, Rolls rolls, const Amount& amount, std::int64_t units) {
  switch (rolls) {
    case kOnce:
      return Roll(dice, amount);
    case kEachUnit: {
      std::int64_t sum = 0;
      for (std::int64_t unit = 0; unit < units; ++unit) sum += Roll(dice, amount);
      return sum;
    }
    case kUnitCount:
      return units;
  }
  return 0;
}

template <typename AnyDice>
void RollAll(AnyDice& dice, std::span<std::string_view> names, std::span<std::int64_t> values,
             std::span<std::int64_t> encumbrances, TextArena& composed,
             std::optional<std::int64_t>& total_value) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    const SpecialRow& row = RollOn(dice, kSpecialTreasures);
    const std::int64_t units = row.count ? Roll(dice, *row.count) : 1;
    const std::int64_t encumbrance = RollFor(dice, row.encumbrance_rolls, row.encumbrance, units);
    const std::int64_t value = RollFor(dice, row.value_rolls, row.value, units);
    if (row.after_count.empty()) {
      names[i] = row.name;
    } else {
      names[i] = composed.Store({row.name, SignedForm(units), row.after_count});
    }
    values[i] = value;
    encumbrances[i] = encumbrance;
    total_value = total_value.value_or(0) + value;
  }
}

}  // namespace

void RollSpecialTreasures(Dice& dice, ValuableList& list,
                          std::optional<std::int64_t>& total_value) {
  RollAll(dice, list.names, list.values, list.encumbrances, list.composed_names, total_value);
}

void RollSpecialTreasures(RandomDice& dice, ValuableList& list,
                          std::optional<std::int64_t>& total_value) {
  RollAll(dice, list.names, list.values, list.encumbrances, list.composed_names, total_value);
}

}  // namespace hoard
