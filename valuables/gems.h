#ifndef HOARD_VALUABLES_GEMS_H_
#define HOARD_VALUABLES_GEMS_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "dice/dice.h"

namespace hoard {

// Describes names.size() gems: entry i of names and values gets the name ("Good, large Ruby",
// "Star Opal", "Tristal") and the whole gold-piece value of gem i; every value is added to
// total_value. Star gems are only ever Carbuncle, Opal, Emerald, Ruby, Sapphire or Jacinth.
// REQUIRES: values.size() == names.size()
void RollGems(Dice& dice, std::span<std::string> names, std::span<std::int64_t> values,
              std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_GEMS_H_
