#ifndef HOARD_ITEMS_MISC_ITEMS_H_
#define HOARD_ITEMS_MISC_ITEMS_H_

#include <span>
#include <string>

#include "dice/dice.h"

namespace hoard {

// Names one miscellaneous magic item per entry, in entry order, from the standard table: a fixed
// name, an ointment ("Ointment of Healing", d6 kind), a scarab with 2 to 12 charges in one
// uniform roll ("Scarab of Protection,  7 charges", two blanks after the comma) or a talisman
// (d10, two faces each). Draws per item: the d100 roll, then at most one sub-roll. Every entry
// receives a non-empty text.
void RollMiscItems(Dice& dice, std::span<std::string> items);

}  // namespace hoard

#endif  // HOARD_ITEMS_MISC_ITEMS_H_
