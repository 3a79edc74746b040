#ifndef HOARD_CORE_LISTED_PRESS_H_
#define HOARD_CORE_LISTED_PRESS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/allocation.h"
#include "core/roll_treasure.h"
#include "text/text_arena.h"

namespace hoard {

// The rolled valuables of one kind. Values are whole gold pieces; 64 bits, since the
// totals of a large press overflow 32. Names view the generators' tables or composed_names.
struct ValuableList {
  std::vector<std::string_view> names;
  std::vector<std::int64_t> values;
  std::vector<std::int64_t> encumbrances;  // in cn; special treasures only
  TextArena composed_names;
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

}  // namespace hoard

#endif  // HOARD_CORE_LISTED_PRESS_H_
