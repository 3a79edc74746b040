#ifndef HOARD_VALUABLES_GEMS_H_
#define HOARD_VALUABLES_GEMS_H_

#include <cstdint>
#include <optional>

#include "dice/dice.h"
#include "valuables/valuable_list.h"

namespace hoard {

// Rolls list.names.size() gems: entry i of the list gets the name ("Good, large Ruby",
// "Star Opal", "Tristal") and the whole gold-piece value of gem i; every value is added to
// total_value. Star gems are only ever Carbuncle, Opal, Emerald, Ruby, Sapphire or Jacinth.
// Every name views a table of all the names a gem can have, which lives as long as the program.
// REQUIRES: list.values.size() == list.names.size()
void RollGems(Dice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);
// The same, drawing directly from the production dice.
void RollGems(RandomDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_GEMS_H_
