#ifndef HOARD_ARMS_MISSILE_WEAPONS_H_
#define HOARD_ARMS_MISSILE_WEAPONS_H_

#include <span>
#include <string>

#include "dice/dice.h"

namespace hoard {

// Rolls every entry of items as one magic missile weapon, in order: a batch of missiles,
// whose text begins with the blank of its signed quantity (" 12 Arrows +1",
// " 7 Quarrels +2 of Slaying Undead"), or a launcher ("Long Bow +4, + 6 vs. Undead (x1.5 range)").
// A launcher shoots farther with a range value (bonus + d4) of 5 to 7, and twice as far with 8
// or 9; only a launcher with a special power can be intelligent. Every entry is filled.
void RollMissileWeapons(Dice& dice, std::span<std::string> items);

}  // namespace hoard

#endif  // HOARD_ARMS_MISSILE_WEAPONS_H_
