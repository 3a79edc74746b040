#ifndef HOARD_APP_PRESS_H_
#define HOARD_APP_PRESS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/allocation.h"
#include "app/form_state.h"
#include "dice/dice.h"
#include "dice/text_arena.h"

namespace hoard {

// The running totals of one press. A total that nothing was ever added to has no value: it
// counts as 0 and is written as empty text.
struct RollTotals {
  std::array<std::optional<float>, kCoinColumnCount> coins;  // cp, sp, ep, gp, pp
  std::optional<float> gems;
  std::optional<float> jewelry;
  std::optional<float> specials;
  std::array<int, kMagicCategoryCount> magic_items{};  // items per category
};

// The described valuables of one kind. Values are whole gold pieces; 64 bits, since the
// totals of a large press overflow 32. Names view the generators' tables or composed_names.
struct ValuableList {
  std::vector<std::string_view> names;
  std::vector<std::int64_t> values;
  std::vector<std::int64_t> encumbrances;  // in cn; special treasures only
  std::optional<std::int64_t> total_value;
  TextArena composed_names;
};

// Everything one press produces before it is written into the result fields.
struct PressResult {
  RollTotals totals;
  ValuableList specials;
  ValuableList gems;
  ValuableList jewelry;
  std::array<std::vector<std::string>, kMagicCategoryCount> magic_items;
};

// The valuables of one kind as their fields show them: the lines of the list and the total
// value of its valuables.
struct ListedValuables {
  std::string lines;
  std::optional<std::int64_t> total_value;
};

// One press with its valuables listed and its magic items described.
struct ListedPress {
  RollTotals totals;
  ListedValuables specials;
  ListedValuables gems;
  ListedValuables jewelry;
  std::array<std::vector<std::string>, kMagicCategoryCount> magic_items;
};

// Rolls quantities[t] hoards of every treasure type t, A to V, and adds up their yields. The
// overload for RandomDice rolls alike, drawing directly.
RollTotals RollHoards(Dice& dice, const std::array<int, kTreasureTypeCount>& quantities);
RollTotals RollHoards(RandomDice& dice, const std::array<int, kTreasureTypeCount>& quantities);

// Describes the valuables and magic items the totals call for, each kind by its generator. The
// overload for RandomDice rolls alike, drawing directly in the generators that draw the most.
PressResult DescribeTreasure(Dice& dice, const FormState& form, const RollTotals& totals);
PressResult DescribeTreasure(RandomDice& dice, const FormState& form, const RollTotals& totals);

// Describes the treasure as DescribeTreasure does, with the same draws in the same order, and
// lists each kind of valuables part by part as it is described. Listing draws nothing, so it
// is done on worker threads where the platform has them, while this thread rolls on; every
// draw stays on the calling thread, in order.
ListedPress DescribeAndList(Dice& dice, const FormState& form, const RollTotals& totals);
ListedPress DescribeAndList(RandomDice& dice, const FormState& form, const RollTotals& totals);

// One press of "Roll Treasure": reseeds the dice, rolls every hoard the form asks for and
// writes every result field of the form. All draws of the press are made on the calling
// thread, in order; RandomDice is drawn from directly.
void RollTreasure(FormState& form, Dice& dice);

}  // namespace hoard

#endif  // HOARD_APP_PRESS_H_
