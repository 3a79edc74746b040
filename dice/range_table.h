#ifndef HOARD_DICE_RANGE_TABLE_H_
#define HOARD_DICE_RANGE_TABLE_H_

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string_view>

#include "dice/dice.h"

namespace hoard {

// A range table is a contiguous list of rows, each with a member `int high`: the highest roll
// the row covers. Rows are listed by ascending high; a row covers the rolls above the high of
// the row before it, so the first row starts at 1.

template <typename Rows>
concept RangeRows = std::ranges::contiguous_range<Rows> && requires(const Rows& rows) {
  { std::ranges::begin(rows)->high } -> std::convertible_to<int>;
};

// The row of a table whose rolls each give one fixed piece of text.
struct TextRow {
  int high;
  std::string_view text;
};

// True when every row covers at least one roll and the last row ends at die: every roll of
// 1 to die then lands on exactly one row. Meant for static_assert beside each table.
template <RangeRows Rows>
constexpr bool CoversDie(const Rows& rows, int die) {
  int previous = 0;
  for (const auto& row : rows) {
    if (row.high <= previous) return false;
    previous = row.high;
  }
  return previous == die;
}

// The die a table is rolled on: the high of its last row.
template <RangeRows Rows>
constexpr int DieOf(const Rows& rows) {
  return std::prev(std::ranges::end(rows))->high;
}

// The row whose range holds roll.
// REQUIRES: 1 <= roll <= DieOf(rows)
template <RangeRows Rows>
constexpr const auto& Lookup(const Rows& rows, int roll) {
  // The iterator form: libc++ 13, which the WebAssembly build uses, has no ranges algorithms.
  return *std::lower_bound(std::ranges::begin(rows), std::ranges::end(rows), roll,
                           [](const auto& row, int value) { return row.high < value; });
}

// Rolls the table's own die and returns the row the roll lands on.
template <RangeRows Rows>
const auto& RollOn(Dice& dice, const Rows& rows) {
  const int roll = dice.Uniform(DieOf(rows), 1);
  return Lookup(rows, roll);
}

}  // namespace hoard

#endif  // HOARD_DICE_RANGE_TABLE_H_
