#ifndef HOARD_ARMS_ARMOR_H_
#define HOARD_ARMS_ARMOR_H_

#include <span>
#include <string>

#include "dice/dice.h"

namespace hoard {

// Rolls every entry of items as one item of magic armour, in order: a suit of armour
// ("Dwarf-sized Plate mail +3 of Reflection"), a shield ("Elf-sized Medium Shield +2"), or a
// suit with a shield of the same wearer's size, armour first, the two lines joined by CR LF.
// Every entry is filled.
void RollArmor(Dice& dice, std::span<std::string> items);

}  // namespace hoard

#endif  // HOARD_ARMS_ARMOR_H_
