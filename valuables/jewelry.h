#ifndef HOARD_VALUABLES_JEWELRY_H_
#define HOARD_VALUABLES_JEWELRY_H_

#include <cstdint>
#include <optional>

#include "dice/dice.h"
#include "valuables/valuable_list.h"

namespace hoard {

// Rolls list.names.size() pieces of jewelry: entry i of the list gets the kind ("Beads") and
// the whole gold-piece value (85 to 57,500) of piece i; every value is added to total_value.
// Each piece draws its value band, its kind, its condition and, for a condition other than
// ordinary, the factor. Every name views the table that holds it.
// REQUIRES: list.values.size() == list.names.size()
void RollJewelry(Dice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);
// The same, drawing directly from the production dice.
void RollJewelry(RandomDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_JEWELRY_H_
