#ifndef HOARD_SPELLS_STANDARD_LISTS_H_
#define HOARD_SPELLS_STANDARD_LISTS_H_

#include <span>

#include "spells/spell_entry.h"

namespace hoard {

// The short standard list of a class and level, one roll value per entry. Shared spells store
// as their name followed by the class mark "(M)", "(C)" or "(D)" of the list.
// REQUIRES: 1 <= level <= MaxSpellLevel(spell_class)
std::span<const SpellEntry> StandardSpellList(SpellClass spell_class, int level);

}  // namespace hoard

#endif  // HOARD_SPELLS_STANDARD_LISTS_H_
