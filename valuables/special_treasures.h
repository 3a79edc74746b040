#ifndef HOARD_VALUABLES_SPECIAL_TREASURES_H_
#define HOARD_VALUABLES_SPECIAL_TREASURES_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "dice/dice.h"
#include "text/text_arena.h"

namespace hoard {

// Describes names.size() special treasures (books, furs, incense, perfume, tapestries, silk,
// skins, spice, statuettes, wine): entry i of names, values and encumbrances gets the name, the
// whole gold-piece value and the encumbrance in cn of item i; every value is added to
// total_value. Names that begin with a count keep the blank of its signed form
// (" 4 sticks of rare incense"). A name without a count views the table that holds it; a name
// with one is kept in composed, so every name stays valid for as long as composed lives.
// REQUIRES: values.size() == names.size() == encumbrances.size()
void RollSpecialTreasures(Dice& dice, std::span<std::string_view> names,
                          std::span<std::int64_t> values, std::span<std::int64_t> encumbrances,
                          TextArena& composed, std::optional<std::int64_t>& total_value);
// The same, drawing directly from the production dice.
void RollSpecialTreasures(RandomDice& dice, std::span<std::string_view> names,
                          std::span<std::int64_t> values, std::span<std::int64_t> encumbrances,
                          TextArena& composed, std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_SPECIAL_TREASURES_H_
