#include "core/allocation.h"

#include <cstddef>

namespace hoard {

// Checked once here rather than in every file that includes the table: every category has its
// band, in category order.
static_assert([] {
  for (std::size_t i = 0; i < kCategoryRolls.size(); ++i) {
    if (kCategoryRolls[i].category != static_cast<MagicCategory>(i)) return false;
  }
  return true;
}());

}  // namespace hoard
