/*
 * Defines one level of cleric spells as a table of cumulative roll bounds and names, and offers it
 * to other code as a view. The gap between two neighbouring bounds is the number of rolls for the
 * lower row, so rarity is stored without a separate weight. Names follow the row's kind: single,
 * paired with a (C) twin, or starred with two opposite forms. Assertions after the table compare
 * it with the expected die, size and reversible total.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The cleric spells of the seventh level, rolled on a d143.
constexpr std::array<SpellEntry, 57> kCleric7{{
    Plain(4, "Animate Rock"),
    Shared(9, "Astral Spell", "Astral Spell(C)"),
    Plain(10, "Aura of Vitality"),
    Plain(13, "Benediction"),
    Plain(14, "Blasphemy"),
    Reversible(18, "Breath of Life*", "Breath of Life", "Breath of Death"),
    Plain(23, "Changestaff"),
    Plain(25, "Chariot of Sustarre"),
    Plain(27, "Conformance"),
    Shared(31, "Confusion", "Confusion(C)"),
    Shared(32, "Conjure Earth Elemental", "Conjure Earth Elemental(C)"),
    Shared(37, "Control Weather", "Control Weather(C)"),
    Shared(41, "Creeping Doom", "Creeping Doom(C)"),
    Plain(43, "Crown of Light"),
    Plain(45, "Destroy Undead"),
    Plain(46, "Dictum"),
    Plain(48, "Divine Inspiration"),
    Plain(49, "Doom of the Wicked"),
    Plain(53, "Earthquake"),
    Plain(55, "Eternal Vigil"),
    Shared(56, "Ethereal Jaunt", "Ethereal Jaunt(C)"),
    Plain(57, "Exaction"),
    Shared(58, "Fire Storm", "Fire Storm(C)"),
    Reversible(62, "Gate*", "Gate(C)", "Close Gate(C)"),
    Plain(64, "Greater Restoration"),
    Shared(66, "Greater Scrying", "Greater Scrying(C)"),
    Plain(68, "Holy Crusade"),
    Reversible(73, "Holy Word*", "Holy Word", "Unholy Word"),
    Plain(74, "Hovering Road"),
    Plain(76, "Impervious Sanctity of Mind"),
    Plain(77, "Mass Cure Serious Wounds"),
    Plain(78, "Mass Sanctuary"),
    Shared(80, "Pillar of Fire", "Pillar of Fire(C)"),
    Reversible(84, "Raise Dead Fully*", "Raise Dead Fully", "Obliterate"),
    Shared(86, "Refuge", "Refuge(C)"),
    Reversible(90, "Regenerate*", "Regenerate", "Wither"),
    Shared(95, "Repulsion", "Repulsion(C)"),
    Reversible(99, "Restore*", "Restore", "Life Drain"),
    Reversible(103, "Resurrection*", "Resurrection", "Destruction"),
    Plain(104, "Rite of Passage"),
    Plain(105, "Sanctify the Dead"),
    Plain(106, "Spirit of Power"),
    Plain(107, "Spirit Walk"),
    Reversible(108, "Succor*", "Succor", "Call"),
    Plain(112, "Summon Monster VII"),
    Plain(114, "Sunray"),
    Shared(118, "Symbol", "Symbol(C)"),
    Reversible(120, "Symbol of Hope*", "Symbol of Hope", "Symbol of Despair"),
    Shared(121, "Symbol of Stunning", "Symbol of Stunning(C)"),
    Shared(122, "Symbol of Weakness", "Symbol of Weakness(C)"),
    Shared(125, "Transmute Metal to Wood", "Transmute Metal to Wood(C)"),
    Shared(130, "Travel", "Travel(C)"),
    Plain(131, "Uncontrolled Weather"),
    Shared(136, "Wall of Light", "Wall of Light(C)"),
    Plain(137, "Wind Walk"),
    Plain(141, "Wizardry"),
    Plain(143, "Word of Chaos"),
}};
// Gate* follows a bound of 58 and ends at 62, so it takes four rolls in 143, and Succor*, between
// 107 and 108, takes one. The final bound has to equal the die size, or the highest rolls would
// have no spell.
static_assert(CoversDie(kCleric7, 143));
// Raise this and the array extent together for each added row.
static_assert(kCleric7.size() == 57);
// Of the nine, Gate* alone has forms marked (C). Similar names can differ in kind: Symbol is
// Shared, Symbol of Hope* is reversible with Symbol of Despair as its other form, and Symbol of
// Stunning is Shared again.
static_assert(ReversibleCount(kCleric7) == 9);

}  // namespace

// Each call returns a view of the same array, so entries can be compared or pointed to across
// calls.
std::span<const SpellEntry> Cleric7() { return kCleric7; }

}  // namespace hoard::expanded
