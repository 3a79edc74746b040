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
    Shared(29, "Confusion", "Confusion(C)"),
    Shared(30, "Conjure Earth Elemental", "Conjure Earth Elemental(C)"),
    Shared(35, "Control Weather", "Control Weather(C)"),
    Shared(36, "Creeping Doom", "Creeping Doom(C)"),
    Plain(38, "Crown of Light"),
    Plain(40, "Destroy Undead"),
    Plain(41, "Dictum"),
    Plain(45, "Divine Inspiration"),
    Plain(46, "Doom of the Wicked"),
    Plain(50, "Earthquake"),
    Plain(52, "Eternal Vigil"),
    Plain(56, "Ethereal Jaunt"),
    Plain(57, "Exaction"),
    Shared(61, "Fire Storm", "Fire Storm(C)"),
    Reversible(62, "Gate*", "Gate(C)", "Close Gate(C)"),
    Plain(64, "Greater Restoration"),
    Plain(66, "Greater Scrying"),
    Plain(68, "Holy Crusade"),
    Reversible(73, "Holy Word*", "Holy Word", "Unholy Word"),
    Plain(74, "Hovering Road"),
    Plain(78, "Impervious Sanctity of Mind"),
    Plain(79, "Mass Cure Serious Wounds"),
    Plain(80, "Mass Sanctuary"),
    Plain(82, "Pillar of Fire"),
    Reversible(86, "Raise Dead Fully*", "Raise Dead Fully", "Obliterate"),
    Plain(88, "Refuge"),
    Reversible(90, "Regenerate*", "Regenerate", "Wither"),
    Plain(95, "Repulsion"),
    Reversible(99, "Restore*", "Restore", "Life Drain"),
    Reversible(100, "Resurrection*", "Resurrection", "Destruction"),
    Plain(101, "Rite of Passage"),
    Plain(102, "Sanctify the Dead"),
    Plain(106, "Spirit of Power"),
    Plain(107, "Spirit Walk"),
    Reversible(108, "Succor*", "Succor", "Call"),
    Plain(112, "Summon Monster VII"),
    Plain(114, "Sunray"),
    Plain(116, "Symbol"),
    Reversible(120, "Symbol of Hope*", "Symbol of Hope", "Symbol of Despair"),
    Plain(121, "Symbol of Stunning"),
    Plain(122, "Symbol of Weakness"),
    Plain(125, "Transmute Metal to Wood"),
    Shared(130, "Travel", "Travel(C)"),
    Plain(131, "Uncontrolled Weather"),
    Plain(136, "Wall of Light"),
    Plain(137, "Wind Walk"),
    Plain(141, "Wizardry"),
    Plain(143, "Word of Chaos"),
}};
static_assert(CoversDie(kCleric7, 143));
static_assert(kCleric7.size() == 57);
static_assert(ReversibleCount(kCleric7) == 9);

}  // namespace

std::span<const SpellEntry> Cleric7() { return kCleric7; }

}  // namespace hoard::expanded
