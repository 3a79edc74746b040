#ifndef HOARD_VALUABLES_SPECIAL_TREASURES_H_
#define HOARD_VALUABLES_SPECIAL_TREASURES_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "dice/dice.h"

namespace hoard {

// Describes names.size() special treasures (books, furs, incense, perfume, tapestries, silk,
// skins, spice, statuettes, wine): entry i of names, values and encumbrances gets the name, the
// whole gold-piece value and the encumbrance in cn of item i; every value is added to
// total_value. Names that begin with a count keep the blank of its signed form
// (" 4 sticks of rare incense").
// REQUIRES: values.size() == names.size() == encumbrances.size()
void RollSpecialTreasures(Dice& dice, std::span<std::string> names, std::span<std::int64_t> values,
                          std::span<std::int64_t> encumbrances,
                          std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_SPECIAL_TREASURES_H_
