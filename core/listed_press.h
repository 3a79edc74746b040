#ifndef HOARD_CORE_LISTED_PRESS_H_
#define HOARD_CORE_LISTED_PRESS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/press_records.h"
#include "core/roll_treasure.h"
#include "valuables/valuable_list.h"

namespace hoard {

// The valuables of one kind as their fields show them: the lines of the list and the total
// value of its valuables, and the record of each line where the press keeps records.
struct ListedValuables {
  std::string lines;
  std::optional<std::int64_t> total_value;
  ValuableRecords records{};
};

// One press with its valuables listed and its magic items rolled.
struct ListedPress {
  RollTotals totals;
  ListedValuables specials;
  ListedValuables gems;
  ListedValuables jewelry;
  std::array<std::vector<std::string>, kMagicCategoryCount> magic_items;
  // The counts of an ItemMerger over magic_items, category after category, where they are
  // merged already (then the lists hold only the first of equal texts, as its Add of texts
  // leaves them); empty where they are not.
  std::vector<int> magic_copies{};
};

}  // namespace hoard

#endif  // HOARD_CORE_LISTED_PRESS_H_
