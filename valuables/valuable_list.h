#ifndef HOARD_VALUABLES_VALUABLE_LIST_H_
#define HOARD_VALUABLES_VALUABLE_LIST_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "text/text_arena.h"

namespace hoard {

// Every line a generator of gems or jewelry can give, by number: the name and the whole
// gold-piece value of each. Two valuables of the same number are alike; the names live as long
// as the program.
struct NumberedLines {
  std::span<const std::string_view> names;
  std::span<const std::int64_t> values;
};

// Valuables of one kind, or a part of their list, held one of two ways. Gems and jewelry are
// the numbers of their lines among their generator's NumberedLines: two bytes a valuable, as a
// large press rolls millions of them. Special treasures, whose names may hold a number rolled,
// are entry i of names, values and encumbrances for valuable i. Values are whole gold pieces;
// 64 bits, since the totals of a large press overflow 32. Names view the generators' tables or
// composed_names.
struct ValuableList {
  std::vector<std::string_view> names;
  std::vector<std::int64_t> values;
  std::vector<std::int64_t> encumbrances;  // in cn; special treasures only
  TextArena composed_names;
  std::vector<std::uint16_t> lines;  // gems and jewelry

  // The number of valuables, either way they are held.
  std::size_t size() const { return lines.size() + names.size(); }
};

}  // namespace hoard

#endif  // HOARD_VALUABLES_VALUABLE_LIST_H_
