#ifndef HOARD_ITEMS_RINGS_H_
#define HOARD_ITEMS_RINGS_H_

#include <span>
#include <string>

#include "dice/dice.h"
#include "spells/spell_entry.h"

namespace hoard {

// Rolls one ring per entry of items, in order: "Ring of Invisibility", "Ear Ring",
// "Ring of Safety, 3 charges", "Ring of 2 Wishes", a ring of spell storing with its spells
// from the lists of list_kind, each possibly followed by ", Delusion".
void RollRings(Dice& dice, SpellListKind list_kind, std::span<std::string> items);

// The name text of a ring of spell storing: "Spell Storing: " and one to six spells of one
// class, magic-user or cleric, in spell-storing form from the lists of list_kind.
std::string RollSpellStoring(Dice& dice, SpellListKind list_kind);

}  // namespace hoard

#endif  // HOARD_ITEMS_RINGS_H_
