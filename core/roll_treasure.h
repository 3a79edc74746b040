#ifndef HOARD_CORE_ROLL_TREASURE_H_
#define HOARD_CORE_ROLL_TREASURE_H_

#include <array>
#include <cstdint>
#include <optional>

#include "core/allocation.h"
#include "core/press_records.h"
#include "core/press_state.h"
#include "core/report.h"
#include "core/treasure_types.h"
#include "dice/dice.h"

namespace hoard {

// The running totals of one press. A total that nothing was ever added to has no value: it
// counts as 0 and is written as empty text. The coins are added up twice: in single precision,
// as their fields show them, and exactly, for the press's records.
struct RollTotals {
  std::array<std::optional<float>, kCoinColumnCount> coins;  // cp, sp, ep, gp, pp
  std::array<std::int64_t, kCoinColumnCount> exact_coins{};
  std::optional<float> gems;
  std::optional<float> jewelry;
  std::optional<float> specials;
  std::array<int, kMagicCategoryCount> magic_items{};  // items per category
};

// Rolls quantities[t] hoards of every treasure type t, A to V, and adds up their yields.
RollTotals RollHoards(Dice& dice, const std::array<int, kTreasureTypeCount>& quantities);

// One press of "Roll Treasure": reseeds the dice, rolls every hoard the form asks for and
// writes every result field of the form. All draws of the press are made on the calling
// thread, in order; RandomDice is drawn from directly. Given list limits, the lists of
// valuables that the report under them leaves out are rolled but not listed (RollAndList):
// their fields stay empty.
void RollTreasure(Dice& dice, PressState& form, const std::optional<PrintLimits>& list_limits = {});

// RollTreasure, also writing the press's records: the same draws and the same fields.
void RollTreasureWithRecords(Dice& dice, PressState& form, PressRecords& records,
                             const std::optional<PrintLimits>& list_limits = {});

}  // namespace hoard

#endif  // HOARD_CORE_ROLL_TREASURE_H_
