#ifndef HOARD_VALUABLES_VALUABLE_LIST_H_
#define HOARD_VALUABLES_VALUABLE_LIST_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "text/text_arena.h"

namespace hoard {

// Valuables of one kind, or a part of their list: entry i of names, values and, for special
// treasures, encumbrances is valuable i. Values are whole gold pieces; 64 bits, since the totals
// of a large press overflow 32. Names view the generators' tables or composed_names.
struct ValuableList {
  std::vector<std::string_view> names;
  std::vector<std::int64_t> values;
  std::vector<std::int64_t> encumbrances;  // in cn; special treasures only
  TextArena composed_names;
};

}  // namespace hoard

#endif  // HOARD_VALUABLES_VALUABLE_LIST_H_
