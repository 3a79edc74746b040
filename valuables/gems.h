#ifndef HOARD_VALUABLES_GEMS_H_
#define HOARD_VALUABLES_GEMS_H_

#include <cstdint>
#include <optional>

#include "dice/dice.h"
#include "valuables/valuable_list.h"

namespace hoard {

// Every line a gem can have: its name ("Good, large Ruby", "Star Opal", "Tristal") and its
// whole gold-piece value.
const NumberedLines& GemLines();

// Rolls list.lines.size() gems: entry i of list.lines gets the number of gem i's line among
// GemLines(); every value is added to total_value. Star gems are only ever Carbuncle, Opal,
// Emerald, Ruby, Sapphire or Jacinth.
void RollGems(Dice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);
// The same, drawing directly from the production dice.
void RollGems(RandomDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_GEMS_H_
