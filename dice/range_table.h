#ifndef HOARD_DICE_RANGE_TABLE_H_
#define HOARD_DICE_RANGE_TABLE_H_

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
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

// The row whose range holds roll: the first row whose high is not below it. The search halves
// the rows a fixed number of times for the table's size and picks each half without a jump, so
// that random rolls cost no mispredicted branches.
// REQUIRES: 1 <= roll <= DieOf(rows)
template <RangeRows Rows>
constexpr const auto& Lookup(const Rows& rows, int roll) {
  // The row sought is always one of base[0] ... base[count].
  const auto* base = std::data(rows);
  for (std::size_t count = std::size(rows); count > 1;) {
    const std::size_t half = count / 2;
    base = base[half].high < roll ? base + half : base;
    count -= half;
  }
  return base->high < roll ? base[1] : base[0];
}

// The place of the row of every roll of 1 to die, for tables rolled millions of times in a
// large press: a roll then finds its row in one step, RowsByRoll<die>(rows)[roll].
// REQUIRES: CoversDie(rows, die), fewer than 256 rows
template <int die, RangeRows Rows>
constexpr std::array<std::uint8_t, die + 1> RowsByRoll(const Rows& rows) {
  std::array<std::uint8_t, die + 1> places{};
  std::size_t place = 0;
  for (int roll = 1; roll <= die; ++roll) {
    while (std::data(rows)[place].high < roll) ++place;
    places[static_cast<std::size_t>(roll)] = static_cast<std::uint8_t>(place);
  }
  return places;
}

// Rolls the table's own die and returns the row the roll lands on. Dice of a final type draw
// without a virtual call.
template <std::derived_from<Dice> AnyDice, RangeRows Rows>
const auto& RollOn(AnyDice& dice, const Rows& rows) {
  const int roll = dice.Uniform(DieOf(rows), 1);
  return Lookup(rows, roll);
}

}  // namespace hoard

#endif  // HOARD_DICE_RANGE_TABLE_H_
