#ifndef HOARD_ITEMS_WANDS_STAVES_RODS_H_
#define HOARD_ITEMS_WANDS_STAVES_RODS_H_

#include <span>
#include <string>

#include "dice/dice.h"

namespace hoard {

// Names one wand, staff or rod per entry, in entry order. Wands carry 3 to 30 charges and staves
// 2 to 40, written "Wand of Cold, 17 charges"; rods carry none and are named alone. Draws per
// item: the d100 roll, then the sub-table roll of the staff of elemental power or the rod of the
// wyrm, then the charges.
void RollWandsStavesRods(Dice& dice, std::span<std::string> items);

}  // namespace hoard

#endif  // HOARD_ITEMS_WANDS_STAVES_RODS_H_
