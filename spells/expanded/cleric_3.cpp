#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The cleric spells of the third level, rolled on a d212.
constexpr std::array<SpellEntry, 83> kCleric3{{
    Plain(4, "Accelerate Healing"),
    Plain(6, "Animate Dead"),
    Plain(8, "Astral Window"),
    Plain(9, "Bestow Curse"),
    Reversible(10, "Bestow Minor Curse*", "Bestow Minor Curse", "Remove Minor Curse"),
    Plain(12, "Blessed Warmth"),
    Shared(13, "Call Lightning", "Call Lightning(C)"),
    Plain(17, "Caution"),
    Plain(18, "Choose Future"),
    Plain(20, "Cloudburst"),
    Plain(21, "Contagion"),
    Plain(22, "Continual Flame"),
    Reversible(27, "Continual Light*", "Continual Light(C)", "Continual Darkness(C)"),
    Shared(28, "Corpse Whisper", "Corpse Whisper(C)"),
    Plain(29, "Create Food and Water"),
    Reversible(34, "Cure Blindness*", "Cure Blindness", "Cause Blindness"),
    Reversible(38, "Cure Deafness*", "Cure Deafness", "Cause Deafness"),
    Reversible(43, "Cure Disease*", "Cure Disease", "Cause Disease"),
    Plain(46, "Daylight"),
    Plain(47, "Death's Door"),
    Plain(49, "Deeper Darkness"),
    Plain(50, "Diminish Plants"),
    Plain(51, "Dispel Magic"),
    Plain(52, "Dominate Animal"),
    Plain(57, "Efficacious Monster Ward"),
    Plain(62, "Emotion Control"),
    Plain(66, "Extradimensional Detection"),
    Shared(70, "Feign Death", "Feign Death(C)"),
    Plain(71, "Flame Walk"),
    Plain(74, "Glyph of Warding"),
    Plain(79, "Guiding Light"),
    Plain(81, "Helping Hand"),
    Plain(82, "Hold Animal"),
    Plain(87, "Hold Undead"),
    Plain(88, "Holy Flight"),
    Plain(89, "Invisibility Purge"),
    Plain(91, "Line of Protection"),
    Reversible(95, "Locate Object*", "Locate Object(C)", "Obscure Object(C)"),
    Plain(99, "Lorecall"),
    Plain(104, "Magic Circle against Chaos"),
    Plain(109, "Magic Circle against Evil"),
    Plain(111, "Magical Vestment"),
    Plain(112, "Meld into Stone"),
    Plain(114, "Mend Bones"),
    Plain(119, "Miscast Magic"),
    Plain(121, "Moment"),
    Plain(122, "Negative Plane Protection"),
    Shared(124, "Plant Growth", "Plant Growth(C)"),
    Plain(125, "Prayer"),
    Plain(126, "Protection from Energy"),
    Plain(131, "Protection from Fire"),
    Shared(132, "Pyrotechnics", "Pyrotechnics(C)"),
    Plain(134, "Radiance"),
    Plain(135, "Random Causality"),
    Reversible(140, "Remove Curse*", "Remove Curse(C)", "Curse(C)"),
    Plain(141, "Remove Paralysis"),
    Plain(145, "Rigid Thinking"),
    Plain(147, "Sanctify Water"),
    Plain(148, "Searing Light"),
    Plain(151, "Sense Spirits"),
    Plain(152, "Shield of the Faithful"),
    Shared(153, "Sleet Storm", "Sleet Storm(C)"),
    Plain(158, "Snare"),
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
    Plain(205, "Water Walk"),
    Plain(207, "Wind Wall"),
    Plain(212, "Zone of Sweet Air"),
}};
static_assert(CoversDie(kCleric3, 212));
static_assert(kCleric3.size() == 83);
static_assert(ReversibleCount(kCleric3) == 7);

}  // namespace

std::span<const SpellEntry> Cleric3() { return kCleric3; }

}  // namespace hoard::expanded
