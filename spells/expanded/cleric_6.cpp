/*
 * Lists the cleric spells of a single level with their shares of the die, and returns them through
 * one accessor. Reading down the table, a roll takes the first row whose number is at least as
 * high. The row builders separate spells with one name, spells with a second (C) name, and spells
 * that work in two directions. All of it is constant data, so the checks on coverage and counts
 * run in the compiler and cost nothing at run time.
 */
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
    Shared(17, "Anti-Animal Shell", "Anti-Animal Shell(C)"),
    Plain(19, "Antilife Shell"),
    Shared(20, "Banishment", "Banishment(C)"),
    Reversible(25, "Barrier*", "Barrier(C)", "Remove Barrier"),
    Plain(29, "Blade Barrier"),
    Plain(32, "Blessed Sanctuary"),
    Plain(35, "Bolt of Glory"),
    Shared(36, "Conjure Animals", "Conjure Animals(C)"),
    Shared(38, "Conjure Fire Elemental", "Conjure Fire Elemental(C)"),
    Plain(40, "Consecrated Bastion"),
    Plain(44, "Create Normal Animals"),
    Plain(48, "Cureall"),
    Plain(53, "Disbelief"),
    Plain(54, "Divine Guardian"),
    Plain(56, "Exorcism"),
    Reversible(61, "Find the Path*", "Find the Path(C)", "Lose the Path"),
    Plain(62, "Fire Seeds"),
    Plain(64, "Forbiddance"),
    Reversible(68, "Geas*", "Geas(C)", "Remove Geas(C)"),
    Shared(70, "Greater Dispel Magic", "Greater Dispel Magic(C)"),
    Plain(71, "Greater Glyph of Warding"),
    Reversible(75, "Heal*", "Heal", "Harm"),
    Plain(76, "Heroes' Feast"),
    Plain(77, "Holy Sanctum"),
    Plain(78, "Ironwood"),
    Plain(80, "Liveoak"),
    Plain(83, "Mantle of Life"),
    Shared(85, "Mass Bear's Endurance", "Mass Bear's Endurance(C)"),
    Shared(87, "Mass Bull's Strength", "Mass Bull's Strength(C)"),
    Plain(89, "Mass Cure Moderate Wounds"),
    Shared(90, "Mass Eagle's Splendor", "Mass Eagle's Splendor(C)"),
    Shared(92, "Mass Owl's Wisdom", "Mass Owl's Wisdom(C)"),
    Shared(93, "Monster Mount", "Monster Mount(C)"),
    Shared(97, "Move Earth", "Move Earth(C)"),
    Shared(98, "Part Water", "Part Water(C)"),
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
    Shared(131, "Symbol of Fear", "Symbol of Fear(C)"),
    Shared(133, "Symbol of Persuasion", "Symbol of Persuasion(C)"),
    Reversible(135, "Transmute Water to Dust*", "Transmute Water to Dust(C)",
               "Transmute Dust to Water(C)"),
    Plain(136, "Transport via Plants"),
    Plain(141, "Turn Wood"),
    Reversible(142, "Undeath to Death*", "Undeath to Death", "Create Undead"),
    Plain(144, "Wall of Thorns"),
    Plain(145, "Weather Summoning"),
    Shared(146, "Whirlwind", "Whirlwind(C)"),
    Shared(148, "Word of Binding", "Word of Binding(C)"),
    Plain(153, "Word of Recall"),
}};
// Barrier* follows a bound of 20 and ends at 25, which gives it 21 to 25, five rolls in 153.
// Banishment, just above, has 20 alone. Taking a roll from one row and giving it to its neighbour
// changes only the bound between them.
static_assert(CoversDie(kCleric6, 153));
// The 65 repeats the extent in the array type, so resizing the table takes a deliberate change in
// both places.
static_assert(kCleric6.size() == 65);
// The seven rows mix their marks: Barrier* and Find the Path* have (C) on the first form alone,
// Geas* and Transmute Water to Dust* on both, and the other three on neither. Each form's text
// therefore has to be written out separately.
static_assert(ReversibleCount(kCleric6) == 7);

}  // namespace

// The span may be kept by the caller, because the array behind it lives as long as the program.
std::span<const SpellEntry> Cleric6() { return kCleric6; }

}  // namespace hoard::expanded
