#ifndef HOARD_ITEMS_CARRIED_SPELLS_H_
#define HOARD_ITEMS_CARRIED_SPELLS_H_

#include <string>

#include "dice/dice.h"
#include "spells/spell_entry.h"

namespace hoard {

// Appends to text the spells a spell scroll or a ring of spell storing holds: count spells of
// one class, each of a level rolled anew on the class's level table (d100) and then picked from
// the list of kind in mode. The texts are joined with ", ", with nothing after the last.
// REQUIRES: count >= 1
void AppendCarriedSpells(Dice& dice, SpellClass spell_class, int count, SpellListKind list_kind,
                         SpellPickMode mode, std::string& text);
// The same, drawing directly from the production dice.
void AppendCarriedSpells(RandomDice& dice, SpellClass spell_class, int count,
                         SpellListKind list_kind, SpellPickMode mode, std::string& text);

}  // namespace hoard

#endif  // HOARD_ITEMS_CARRIED_SPELLS_H_
