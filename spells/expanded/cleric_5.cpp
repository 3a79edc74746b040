#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The cleric spells of the fifth level, rolled on a d185.
constexpr std::array<SpellEntry, 77> kCleric5{{
    Reversible(2, "Animal Growth*", "Animal Growth(C)", "Shrink Animal(C)"),
    Plain(8, "Animal Summoning II"),
    Shared(10, "Anti-Plant Shell", "Anti-Plant Shell(C)"),
    Plain(11, "Atonement"),
    Plain(12, "Barrier of Retention"),
    Plain(14, "Blessed Abundance"),
    Plain(19, "Break Enchantment"),
    Plain(23, "Champion's Strength"),
    Plain(28, "Chaotic Commands"),
    Plain(29, "Cleanse"),
    Reversible(33, "Clear Path*", "Clear Path", "Clutter Path"),
    Plain(38, "Commune"),
    Shared(39, "Commune with Nature", "Commune with Nature(C)"),
    Plain(40, "Consequence"),
    Shared(43, "Control Winds", "Control Winds(C)"),
    Plain(48, "Crusader's Zeal"),
    Reversible(52, "Cure Critical Wounds*", "Cure Critical Wounds", "Cause Critical Wounds"),
    Plain(54, "Dispel Chaos"),
    Reversible(58, "Dispel Evil*", "Dispel Evil", "Dispel Good"),
    Plain(61, "Disrupting Weapon"),
    Plain(62, "Divine Retribution"),
    Plain(63, "Elemental Forbiddance"),
    Plain(65, "Ethereal Mount"),
    Plain(66, "Extradimensional Manipulation"),
    Plain(67, "Flame Strike"),
    Plain(68, "Golem"),
    Plain(70, "Greater Command"),
    Plain(72, "Greater Vigor"),
    Reversible(73, "Hallow*", "Hallow", "Unhallow"),
    Plain(74, "Healing Circle"),
    Plain(75, "Holy Ward"),
    Plain(76, "Illusory Artillery"),
    Plain(78, "Impeding Permission"),
    Plain(82, "Insect Plague"),
    Plain(87, "Lesser Planar Ally"),
    Plain(91, "Magic Font"),
    Plain(92, "Mark of Justice"),
    Plain(93, "Mass Cure Light Wounds"),
    Plain(95, "Mass Resist Energy"),
    Plain(96, "Meld"),
    Plain(102, "Memory Read"),
    Plain(104, "Mindshatter"),
    Plain(105, "Moonbeam"),
    Plain(106, "Mystic Shield"),
    Shared(111, "Pass Plant", "Pass Plant(C)"),
    Plain(113, "Pillar of Faith"),
    Plain(115, "Plane Shift"),
    Plain(119, "Purify Spirit"),
    Reversible(123, "Quest*", "Quest", "Remove Quest"),
    Plain(124, "Rainbow"),
    Reversible(128, "Raise Dead*", "Raise Dead", "Finger of Death"),
    Plain(129, "Repeat Action"),
    Plain(133, "Repel Undead"),
    Plain(135, "Righteous Might"),
    Plain(136, "Sanctuary of Peace"),
    Plain(141, "Shield of Souls"),
    Plain(143, "Shrieking Walls"),
    Plain(144, "Slay Living"),
    Plain(146, "Spell Resistance"),
    Plain(150, "Spike Stones"),
    Plain(151, "Stalwart Heart"),
    Plain(156, "Summon Monster V"),
    Plain(157, "Summon Spirit"),
    Plain(158, "Symbol of Pain"),
    Plain(159, "Symbol of Sleep"),
    Plain(164, "Thoughtwave"),
    Plain(165, "Time Pool"),
    Reversible(166, "Transmute Rock to Mud*", "Transmute Rock to Mud(C)",
               "Transmute Mud to Rock(C)"),
    Reversible(170, "True Seeing*", "True Seeing(C)", "False Seeing(C)"),
    Plain(171, "Unbinding"),
    Plain(173, "Unceasing Vigilance of the Holy Sentinel"),
    Plain(175, "Undead Ward"),
    Plain(177, "Vision Quest"),
    Shared(178, "Wall of Fire", "Wall of Fire(C)"),
    Shared(182, "Wall of Stone", "Wall of Stone(C)"),
    Plain(184, "Ward of Banishing"),
    Plain(185, "Wrath of Stone"),
}};
static_assert(CoversDie(kCleric5, 185));
static_assert(kCleric5.size() == 77);
static_assert(ReversibleCount(kCleric5) == 9);

}  // namespace

std::span<const SpellEntry> Cleric5() { return kCleric5; }

}  // namespace hoard::expanded
