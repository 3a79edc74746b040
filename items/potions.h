#ifndef HOARD_ITEMS_POTIONS_H_
#define HOARD_ITEMS_POTIONS_H_

#include <span>
#include <string_view>

#include "dice/dice.h"

namespace hoard {

// Names one potion per entry, in entry order: "Potion of " + prefix + name + suffix, then
// ", Delusion" when the potion is a delusion. A delusion always names another potion and is
// marked once however many delusion rolls came before it. Draws per potion: the d100 roll (again
// after each delusion roll), then at most one sub-table roll for a dragon colour, an element, a
// giant kind, an antidote's strength or a defense bonus. Every name views a table of all the
// names a potion can have, which lives as long as the program: equal names view the same
// characters.
void RollPotions(Dice& dice, std::span<std::string_view> names);
// The same, drawing directly from the production dice.
void RollPotions(RandomDice& dice, std::span<std::string_view> names);

}  // namespace hoard

#endif  // HOARD_ITEMS_POTIONS_H_
