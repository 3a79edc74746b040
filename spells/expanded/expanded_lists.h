#ifndef HOARD_SPELLS_EXPANDED_EXPANDED_LISTS_H_
#define HOARD_SPELLS_EXPANDED_EXPANDED_LISTS_H_

#include <span>

#include "spells/spell_entry.h"

namespace hoard {

// The expanded list of a class and level.
// REQUIRES: 1 <= level <= 9 for magic-users, 1 <= level <= 7 for clerics and druids
std::span<const SpellEntry> ExpandedSpellList(SpellClass spell_class, int level);

namespace expanded {

// The expanded, weighted spell lists, one per class and level. Each covers every roll of its
// die exactly once; the die is the high of its last entry.
std::span<const SpellEntry> MagicUser1();
std::span<const SpellEntry> MagicUser2();
std::span<const SpellEntry> MagicUser3();
std::span<const SpellEntry> MagicUser4();
std::span<const SpellEntry> MagicUser5();
std::span<const SpellEntry> MagicUser6();
std::span<const SpellEntry> MagicUser7();
std::span<const SpellEntry> MagicUser8();
std::span<const SpellEntry> MagicUser9();
std::span<const SpellEntry> Cleric1();
std::span<const SpellEntry> Cleric2();
std::span<const SpellEntry> Cleric3();
std::span<const SpellEntry> Cleric4();
std::span<const SpellEntry> Cleric5();
std::span<const SpellEntry> Cleric6();
std::span<const SpellEntry> Cleric7();
std::span<const SpellEntry> Druid1();
std::span<const SpellEntry> Druid2();
std::span<const SpellEntry> Druid3();
std::span<const SpellEntry> Druid4();
std::span<const SpellEntry> Druid5();
std::span<const SpellEntry> Druid6();
std::span<const SpellEntry> Druid7();

}  // namespace expanded
}  // namespace hoard

#endif  // HOARD_SPELLS_EXPANDED_EXPANDED_LISTS_H_
