/*
 * Supplies the third-level cleric list as data fixed at compile time, with one function that
 * returns a view of it. The leading numbers are running totals, so each row covers the rolls after
 * the bound above it up to its own. A row's text comes in one of three shapes: a single name, a
 * name with a (C) twin, or a starred label with two opposed forms. The assertions below the table
 * stop the build when an edit leaves the totals out of step.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The cleric spells of the third level, rolled on a d212.
constexpr std::array<SpellEntry, 83> kCleric3{{
    Plain(2, "Accelerate Healing"),
    Shared(6, "Animate Dead", "Animate Dead(C)"),
    Plain(8, "Astral Window"),
    Plain(9, "Bestow Curse"),
    Reversible(10, "Bestow Minor Curse*", "Bestow Minor Curse", "Remove Minor Curse"),
    Plain(12, "Blessed Warmth"),
    Shared(16, "Call Lightning", "Call Lightning(C)"),
    Plain(17, "Caution"),
    Plain(18, "Choose Future"),
    Shared(20, "Cloudburst", "Cloudburst(C)"),
    Shared(21, "Contagion", "Contagion(C)"),
    Plain(22, "Continual Flame"),
    Reversible(27, "Continual Light*", "Continual Light(C)", "Continual Darkness(C)"),
    Shared(28, "Corpse Whisper", "Corpse Whisper(C)"),
    Plain(32, "Create Food and Water"),
    Reversible(37, "Cure Blindness*", "Cure Blindness", "Cause Blindness"),
    Reversible(38, "Cure Deafness*", "Cure Deafness", "Cause Deafness"),
    Reversible(43, "Cure Disease*", "Cure Disease", "Cause Disease"),
    Shared(46, "Daylight", "Daylight(C)"),
    Plain(47, "Death's Door"),
    Plain(49, "Deeper Darkness"),
    Plain(50, "Diminish Plants"),
    Shared(54, "Dispel Magic", "Dispel Magic(C)"),
    Plain(55, "Dominate Animal"),
    Plain(60, "Efficacious Monster Ward"),
    Plain(65, "Emotion Control"),
    Plain(66, "Extradimensional Detection"),
    Shared(67, "Feign Death", "Feign Death(C)"),
    Plain(68, "Flame Walk"),
    Shared(71, "Glyph of Warding", "Glyph of Warding(C)"),
    Plain(76, "Guiding Light"),
    Plain(78, "Helping Hand"),
    Plain(82, "Hold Animal"),
    Shared(87, "Hold Undead", "Hold Undead(C)"),
    Plain(88, "Holy Flight"),
    Plain(89, "Invisibility Purge"),
    Plain(91, "Line of Protection"),
    Reversible(95, "Locate Object*", "Locate Object(C)", "Obscure Object(C)"),
    Plain(99, "Lorecall"),
    Plain(104, "Magic Circle against Chaos"),
    Shared(109, "Magic Circle against Evil", "Magic Circle against Evil(C)"),
    Plain(111, "Magical Vestment"),
    Plain(112, "Meld into Stone"),
    Plain(114, "Mend Bones"),
    Plain(119, "Miscast Magic"),
    Plain(121, "Moment"),
    Plain(122, "Negative Plane Protection"),
    Shared(124, "Plant Growth", "Plant Growth(C)"),
    Plain(128, "Prayer"),
    Shared(129, "Protection from Energy", "Protection from Energy(C)"),
    Shared(134, "Protection from Fire", "Protection from Fire(C)"),
    Shared(135, "Pyrotechnics", "Pyrotechnics(C)"),
    Plain(137, "Radiance"),
    Plain(138, "Random Causality"),
    Reversible(143, "Remove Curse*", "Remove Curse(C)", "Curse(C)"),
    Plain(144, "Remove Paralysis"),
    Plain(145, "Rigid Thinking"),
    Plain(147, "Sanctify Water"),
    Shared(148, "Searing Light", "Searing Light(C)"),
    Plain(151, "Sense Spirits"),
    Plain(152, "Shield of the Faithful"),
    Shared(153, "Sleet Storm", "Sleet Storm(C)"),
    Shared(158, "Snare", "Snare(C)"),
    Plain(162, "Speak with the Dead"),
    Plain(164, "Spike Growth"),
    Plain(165, "Spirit Ward"),
    Plain(166, "Starshine"),
    Plain(170, "Stillness"),
    Shared(174, "Stone Shape", "Stone Shape(C)"),
    Plain(175, "Strength of One"),
    Plain(180, "Striking"),
    Plain(181, "Summon Insects"),
    Plain(185, "Summon Monster III"),
    Plain(186, "Telepathic Mute"),
    Plain(187, "Thief's Lament"),
    Plain(192, "Tree"),
    Plain(194, "Unearthly Choir"),
    Plain(199, "Voice of the Grove"),
    Plain(200, "Wall of Faith"),
    Shared(204, "Water Breathing", "Water Breathing(C)"),
    Shared(205, "Water Walk", "Water Walk(C)"),
    Shared(207, "Wind Wall", "Wind Wall(C)"),
    Plain(212, "Zone of Sweet Air"),
}};
// The first row covers rolls 1 and 2, and the last covers 208 to 212, because Wind Wall ends at
// 207. To add a spell with three rolls, raise each later bound by three and the die from 212 to
// 215 here.
static_assert(CoversDie(kCleric3, 212));
// This count and the extent in the array type have to change together when a spell is added or
// removed.
static_assert(kCleric3.size() == 83);
// Seven rows carry a reversed form. Bestow Curse on 9 is not one of them: it is a Plain row, apart
// from Bestow Minor Curse* on 10 and from Remove Curse* on 139 to 143, whose reversed form is
// Curse(C). The check holds the total alone, so swapping the kind of two rows would leave it at
// seven.
static_assert(ReversibleCount(kCleric3) == 7);

}  // namespace

// Callers get the rows in table order, with rising bounds, which a search by roll depends on. The
// view refers to static data and needs no owner.
std::span<const SpellEntry> Cleric3() { return kCleric3; }

}  // namespace hoard::expanded
