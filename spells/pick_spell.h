#ifndef HOARD_SPELLS_PICK_SPELL_H_
#define HOARD_SPELLS_PICK_SPELL_H_

#include <span>
#include <string>

#include "dice/dice.h"
#include "spells/spell_entry.h"

namespace hoard {

// The highest spell level of a class: 9 for magic-users, 7 for clerics and druids.
constexpr int MaxSpellLevel(SpellClass spell_class) {
  return spell_class == SpellClass::kMagicUser ? 9 : 7;
}

// The list a pick of class, level and kind rolls on. Every roll of its die, the high of its
// last entry, lands on exactly one entry.
// REQUIRES: 1 <= level <= MaxSpellLevel(spell_class)
std::span<const SpellEntry> SpellList(SpellClass spell_class, int level, SpellListKind kind);

// Appends the text of entry in mode to text, with the rolls the entry makes after the list
// roll: the d2 of a reversible entry in spell-storing form (1 normal, 2 reversed) and the d12
// colour of a coloured entry. The scroll form never names a reversed spell nor carries a class
// mark; the spell-storing form never ends in "*".
void AppendEntryText(Dice& dice, const SpellEntry& entry, SpellPickMode mode, std::string& text);

// Draws one spell of class and level from the list of kind and appends its text in mode to
// text. Reseeds the dice first, then rolls the list's die and the entry's own rolls; keeps
// nothing. Appending lets the texts of a press's items keep their room.
// REQUIRES: 1 <= level <= MaxSpellLevel(spell_class)
void AppendPickedSpell(Dice& dice, SpellClass spell_class, int level, SpellListKind kind,
                       SpellPickMode mode, std::string& text);
// The same, drawing directly from the production dice.
void AppendPickedSpell(RandomDice& dice, SpellClass spell_class, int level, SpellListKind kind,
                       SpellPickMode mode, std::string& text);

}  // namespace hoard

#endif  // HOARD_SPELLS_PICK_SPELL_H_
