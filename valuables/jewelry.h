#ifndef HOARD_VALUABLES_JEWELRY_H_
#define HOARD_VALUABLES_JEWELRY_H_

#include <cstdint>
#include <optional>

#include "dice/dice.h"
#include "valuables/valuable_list.h"

namespace hoard {

// Every line a piece of jewelry can have: its kind ("Beads") and its whole gold-piece value
// (85 to 57,500).
const NumberedLines& JewelryLines();

// Rolls list.lines.size() pieces of jewelry: entry i of list.lines gets the number of piece i's
// line among JewelryLines(); every value is added to total_value. Each piece draws its value
// band, its kind, its condition and, for a condition other than ordinary, the factor.
void RollJewelry(Dice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);
// The same, drawing directly from the production dice.
void RollJewelry(RandomDice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_JEWELRY_H_
