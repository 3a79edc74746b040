#ifndef HOARD_CORE_FIELD_COMPARISON_H_
#define HOARD_CORE_FIELD_COMPARISON_H_

#include <string_view>
#include <vector>

#include "core/press_state.h"

namespace hoard {

// The names of the result fields whose texts differ between a and b, byte for byte, in the
// window's order ("gemNo", "magicItem"); none when every field is the same. Used where a press
// rolled again from its seed is held against the fields stored with it.
std::vector<std::string_view> DifferingFields(const ResultFields& a, const ResultFields& b);

}  // namespace hoard

#endif  // HOARD_CORE_FIELD_COMPARISON_H_
