#ifndef HOARD_ITEMS_SCROLLS_H_
#define HOARD_ITEMS_SCROLLS_H_

#include <span>
#include <string>

#include "dice/dice.h"
#include "spells/spell_entry.h"

namespace hoard {

// Rolls one scroll per entry of items, in order: "Scroll of Protection from Undead",
// "Cursed Scroll", a bare treasure map, or a spell scroll of one to three spells of one class
// in scroll form from the lists of list_kind, "Scroll of Clerical Spells: Bless* (Delay)".
void RollScrolls(Dice& dice, SpellListKind list_kind, std::span<std::string> items);
// The same, drawing directly from the production dice.
void RollScrolls(RandomDice& dice, SpellListKind list_kind, std::span<std::string> items);

}  // namespace hoard

#endif  // HOARD_ITEMS_SCROLLS_H_
