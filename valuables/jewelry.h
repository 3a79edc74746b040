#ifndef HOARD_VALUABLES_JEWELRY_H_
#define HOARD_VALUABLES_JEWELRY_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "dice/dice.h"

namespace hoard {

// Describes names.size() pieces of jewelry: entry i of names and values gets the kind
// ("Beads") and the whole gold-piece value (85 to 57,500) of piece i; every value is added to
// total_value. Each piece draws its value band, its kind, its condition and, for a condition
// other than ordinary, the factor. Every name views the table that holds it.
// REQUIRES: values.size() == names.size()
void RollJewelry(Dice& dice, std::span<std::string_view> names, std::span<std::int64_t> values,
                 std::optional<std::int64_t>& total_value);
// The same, drawing directly from the production dice.
void RollJewelry(RandomDice& dice, std::span<std::string_view> names,
                 std::span<std::int64_t> values, std::optional<std::int64_t>& total_value);

}  // namespace hoard

#endif  // HOARD_VALUABLES_JEWELRY_H_
