#ifndef HOARD_VALUABLES_GEMS_H_
#define HOARD_VALUABLES_GEMS_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "dice/dice.h"
#include "text/text_arena.h"

namespace hoard {

// Describes names.size() gems: entry i of names and values gets the name ("Good, large Ruby",
// "Star Opal", "Tristal") and the whole gold-piece value of gem i; every value is added to
// total_value. Star gems are only ever Carbuncle, Opal, Emerald, Ruby, Sapphire or Jacinth.
// A name of one word views the table that holds it; a name of several is kept in composed, so
// every name stays valid for as long as composed lives.
// REQUIRES: values.size() == names.size()
void RollGems(Dice& dice, std::span<std::string_view> names, std::span<std::int64_t> values,
              TextArena& composed, std::optional<std::int64_t>& total_value);
// The same, drawing directly from the production dice.
void RollGems(RandomDice& dice, std::span<std::string_view> names, std::span<std::int64_t> values,
              TextArena& composed, std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_GEMS_H_
