#ifndef HOARD_APP_DISPATCH_H_
#define HOARD_APP_DISPATCH_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/allocation.h"
#include "app/form_state.h"
#include "app/roll_treasure.h"
#include "dice/dice.h"
#include "dice/text_arena.h"

namespace hoard {

// The described valuables of one kind. Values are whole gold pieces; 64 bits, since the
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

// Entries per part of a list that a press rolls and lists in parts: small enough that a part
// stays in the caches between its rolling and its listing, large enough that handing it over
// costs nothing worth counting.
inline constexpr int kPartEntries = 1 << 14;

// Describes the valuables and magic items the totals call for, each kind by its generator, and
// lists each kind of valuables part by part as it is described, in parts of part_entries
// entries. Rolling a list in parts draws exactly what rolling it at once does, so the size of
// the parts changes nothing in the press. Listing draws nothing, so it is done on worker
// threads where the platform has them, while this thread rolls on; every draw stays on the
// calling thread, in order.
ListedPress DescribeAndList(Dice& dice, const FormState& form, const RollTotals& totals,
                            int part_entries = kPartEntries);
ListedPress DescribeAndList(RandomDice& dice, const FormState& form, const RollTotals& totals,
                            int part_entries = kPartEntries);

}  // namespace hoard

#endif  // HOARD_APP_DISPATCH_H_
