#ifndef HOARD_VALUABLES_SPECIAL_TREASURES_H_
#define HOARD_VALUABLES_SPECIAL_TREASURES_H_

#include <cstdint>
#include <optional>

#include "dice/dice.h"
#include "valuables/valuable_list.h"

namespace hoard {

// Rolls list.names.size() special treasures (books, furs, incense, perfume, tapestries, silk,
// skins, spice, statuettes, wine): entry i of the list gets the name, the whole gold-piece value
// and the encumbrance in cn of item i; every value is added to total_value. Names that begin
// with a count keep the blank of its signed form (" 4 sticks of rare incense"). A name without a
// count views the table that holds it; a name with one is kept in the list's composed_names, so
// every name stays valid for as long as the list lives.
// REQUIRES: list.values.size() == list.names.size() == list.encumbrances.size()
void RollSpecialTreasures(Dice& dice, ValuableList& list, std::optional<std::int64_t>& total_value);
// The same, drawing directly from the production dice.
void RollSpecialTreasures(RandomDice& dice, ValuableList& list,
                          std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_SPECIAL_TREASURES_H_
