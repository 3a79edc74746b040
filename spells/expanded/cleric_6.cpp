#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The cleric spells of the sixth level, rolled on a d153.
constexpr std::array<SpellEntry, 65> kCleric6{{
    Plain(5, "Aerial Servant"),
    Plain(7, "Ancient Curse"),
    Plain(9, "Animal Summoning III"),
    Plain(13, "Animate Objects"),
    Shared(14, "Anti-Animal Shell", "Anti-Animal Shell(C)"),
    Plain(16, "Antilife Shell"),
    Plain(20, "Banishment"),
    Reversible(25, "Barrier*", "Barrier(C)", "Remove Barrier"),
    Plain(27, "Blade Barrier"),
    Plain(30, "Blessed Sanctuary"),
    Plain(33, "Bolt of Glory"),
    Plain(34, "Conjure Animals"),
    Shared(36, "Conjure Fire Elemental", "Conjure Fire Elemental(C)"),
    Plain(40, "Create Normal Animals"),
    Plain(44, "Cureall"),
    Plain(49, "Disbelief"),
    Plain(50, "Divine Guardian"),
    Plain(52, "Exorcism"),
    Reversible(57, "Find the Path*", "Find the Path(C)", "Lose the Path"),
    Plain(58, "Fire Seeds"),
    Plain(62, "Forbiddance"),
    Plain(64, "Fortress of Faith"),
    Reversible(66, "Geas*", "Geas(C)", "Remove Geas(C)"),
    Plain(70, "Greater Dispel Magic"),
    Plain(71, "Greater Glyph of Warding"),
    Reversible(72, "Heal*", "Heal", "Harm"),
    Plain(76, "Heroes' Feast"),
    Plain(77, "Holy Sanctum"),
    Plain(78, "Ironwood"),
    Plain(80, "Liveoak"),
    Plain(83, "Mantle of Life"),
    Plain(85, "Mass Bear's Endurance"),
    Plain(87, "Mass Bull's Strength"),
    Plain(89, "Mass Cure Moderate Wounds"),
    Plain(90, "Mass Eagle's Splendor"),
    Plain(92, "Mass Owl's Wisdom"),
    Plain(93, "Monster Mount"),
    Shared(97, "Move Earth", "Move Earth(C)"),
    Plain(98, "Part Water"),
    Plain(100, "Physical Mirror"),
    Plain(101, "Pillar of Light"),
    Plain(103, "Planar Ally"),
    Plain(104, "Purify Ground"),
    Plain(106, "Repel Wood"),
    Plain(108, "Reverse Time"),
    Plain(109, "Seclusion"),
    Plain(111, "Shroud of Holiness"),
    Plain(113, "Skip Day"),
    Reversible(117, "Speak with Monsters*", "Speak with Monsters", "Babble"),
    Plain(122, "Spellstaff"),
    Plain(124, "Spiritual Wrath"),
    Plain(126, "Stone Tell"),
    Plain(127, "Summon Angel"),
    Plain(130, "Summon Monster VI"),
    Plain(131, "Symbol of Fear"),
    Plain(133, "Symbol of Persuasion"),
    Reversible(138, "Transmute Water to Dust*", "Transmute Water to Dust(C)",
               "Transmute Dust to Water(C)"),
    Plain(139, "Transport via Plants"),
    Plain(141, "Turn Wood"),
    Reversible(142, "Undeath to Death*", "Undeath to Death", "Create Undead"),
    Plain(144, "Wall of Thorns"),
    Plain(145, "Weather Summoning"),
    Plain(146, "Whirlwind"),
    Plain(148, "Word of Binding"),
    Plain(153, "Word of Recall"),
}};
static_assert(CoversDie(kCleric6, 153));
static_assert(kCleric6.size() == 65);
static_assert(ReversibleCount(kCleric6) == 7);

}  // namespace

std::span<const SpellEntry> Cleric6() { return kCleric6; }

}  // namespace hoard::expanded
