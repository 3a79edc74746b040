#ifndef HOARD_ARMS_SWORDS_H_
#define HOARD_ARMS_SWORDS_H_

#include <span>
#include <string>

#include "dice/dice.h"

namespace hoard {

// Rolls one magic sword per entry of items, in order: kind, bonus, an opponent bonus or a
// special power where the special roll gives one, the talents of an intelligent sword and the
// curse mark " (Cursed)", which an intelligent sword never carries.
//   "Short Sword +2, + 3 vs. Undead: INT 7, AL Chaotic, Ego 2, Will Power 9, Find Traps"
void RollSwords(Dice& dice, std::span<std::string> items);

}  // namespace hoard

#endif  // HOARD_ARMS_SWORDS_H_
