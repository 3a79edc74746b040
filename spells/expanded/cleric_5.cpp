/*
 * Keeps the cleric spells of one level in a constexpr array and exposes them as a constant span. A
 * row gives the top of its roll range first and its text after it, so the row order is part of the
 * data and a row cannot be moved without new bounds. Reversible rows store a starred label and
 * both forms, Shared rows store a plain and a (C) name, and Plain rows store one name. The build
 * fails if the bounds or the counts stop agreeing with the figures asserted below.
 */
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
    Shared(12, "Anti-Plant Shell", "Anti-Plant Shell(C)"),
    Plain(13, "Atonement"),
    Plain(14, "Barrier of Retention"),
    Plain(16, "Blessed Abundance"),
    Shared(21, "Break Enchantment", "Break Enchantment(C)"),
    Plain(23, "Champion's Strength"),
    Plain(28, "Chaotic Commands"),
    Plain(29, "Cleanse"),
    Reversible(33, "Clear Path*", "Clear Path", "Clutter Path"),
    Plain(38, "Commune"),
    Shared(39, "Commune with Nature", "Commune with Nature(C)"),
    Plain(40, "Consequence"),
    Shared(44, "Control Winds", "Control Winds(C)"),
    Plain(49, "Crusader's Zeal"),
    Reversible(53, "Cure Critical Wounds*", "Cure Critical Wounds", "Cause Critical Wounds"),
    Plain(55, "Dispel Chaos"),
    Reversible(59, "Dispel Evil*", "Dispel Evil", "Dispel Good"),
    Plain(62, "Disrupting Weapon"),
    Plain(63, "Divine Retribution"),
    Plain(64, "Elemental Forbiddance"),
    Plain(66, "Ethereal Mount"),
    Plain(67, "Extradimensional Manipulation"),
    Plain(71, "Flame Strike"),
    Plain(72, "Golem"),
    Plain(74, "Greater Command"),
    Plain(76, "Greater Vigor"),
    Reversible(77, "Hallow*", "Hallow", "Unhallow"),
    Plain(78, "Healing Circle"),
    Plain(79, "Holy Ward"),
    Plain(80, "Illusory Artillery"),
    Plain(82, "Impeding Permission"),
    Plain(86, "Insect Plague"),
    Plain(91, "Lesser Planar Ally"),
    Plain(94, "Magic Font"),
    Plain(95, "Mark of Justice"),
    Plain(96, "Mass Cure Light Wounds"),
    Plain(98, "Mass Resist Energy"),
    Plain(99, "Meld"),
    Plain(105, "Memory Read"),
    Plain(107, "Mindshatter"),
    Plain(108, "Moonbeam"),
    Plain(109, "Mystic Shield"),
    Shared(114, "Pass Plant", "Pass Plant(C)"),
    Plain(116, "Pillar of Faith"),
    Shared(120, "Plane Shift", "Plane Shift(C)"),
    Plain(121, "Purify Spirit"),
    Reversible(125, "Quest*", "Quest", "Remove Quest"),
    Plain(126, "Rainbow"),
    Reversible(130, "Raise Dead*", "Raise Dead", "Finger of Death"),
    Plain(131, "Repeat Action"),
    Plain(133, "Repel Undead"),
    Plain(135, "Righteous Might"),
    Plain(136, "Sanctuary of Peace"),
    Shared(141, "Shield of Souls", "Shield of Souls(C)"),
    Plain(143, "Shrieking Walls"),
    Plain(147, "Slay Living"),
    Plain(149, "Spell Resistance"),
    Plain(150, "Spike Stones"),
    Plain(151, "Stalwart Heart"),
    Plain(156, "Summon Monster V"),
    Plain(157, "Summon Spirit"),
    Shared(158, "Symbol of Pain", "Symbol of Pain(C)"),
    Shared(159, "Symbol of Sleep", "Symbol of Sleep(C)"),
    Plain(160, "Thoughtwave"),
    Plain(161, "Time Pool"),
    Reversible(162, "Transmute Rock to Mud*", "Transmute Rock to Mud(C)",
               "Transmute Mud to Rock(C)"),
    Reversible(166, "True Seeing*", "True Seeing(C)", "False Seeing(C)"),
    Shared(167, "Unbinding", "Unbinding(C)"),
    Plain(169, "Unceasing Vigilance of the Holy Sentinel"),
    Plain(171, "Undead Ward"),
    Plain(173, "Vision Quest"),
    Shared(178, "Wall of Fire", "Wall of Fire(C)"),
    Shared(182, "Wall of Stone", "Wall of Stone(C)"),
    Plain(184, "Ward of Banishing"),
    Plain(185, "Wrath of Stone"),
}};
// Memory Read follows a bound of 99 and ends at 105, so it has six rolls in 185, while Wrath of
// Stone has 185 alone. The bounds must keep rising, since a row whose bound equalled the one above
// could not be rolled.
static_assert(CoversDie(kCleric5, 185));
// Removing a spell means lowering this number and the array extent as well as closing the gap in
// the bounds.
static_assert(kCleric5.size() == 77);
// Nine rows are reversible, starting with the very first. Animal Growth*, Transmute Rock to Mud*
// and True Seeing* mark both forms (C); the other six mark neither. Dispel Chaos is Plain although
// Dispel Evil*, next to it, has two forms.
static_assert(ReversibleCount(kCleric5) == 9);

}  // namespace

// Returning a span converts the array to a pointer and a length, so the call is cheap and the
// caller needs no knowledge of the 77 in the array type.
std::span<const SpellEntry> Cleric5() { return kCleric5; }

}  // namespace hoard::expanded
