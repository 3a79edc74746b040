#ifndef HOARD_ARMS_MAGIC_WEAPONS_H_
#define HOARD_ARMS_MAGIC_WEAPONS_H_

#include <span>
#include <string>

#include "dice/dice.h"

namespace hoard {

// Rolls one magic weapon that is neither a sword nor a missile weapon per entry of items,
// in order: the weapon (a net with its size, a pole arm by name), bonus, an opponent bonus or a
// special power where the special roll gives one, and the talents of an intelligent weapon
// (intelligence 7 to 9). A weapon without an edge never carries " of Slicing"; none is cursed.
//   "War Hammer +1: INT 8, AL Chaotic, Ego 6, Will Power 14, Detect Metal, See Invisible"
void RollMagicWeapons(Dice& dice, std::span<std::string> items);

}  // namespace hoard

#endif  // HOARD_ARMS_MAGIC_WEAPONS_H_
