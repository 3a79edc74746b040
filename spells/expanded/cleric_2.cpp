/*
 * Provides one level's cleric spells as a constant table, reached through a single accessor. Rows
 * are ordered by their upper bounds, and a roll belongs to the first row whose bound is not below
 * it. The helper that builds a row decides how many names it carries: one for Plain, two for
 * Shared, and for Reversible a starred label with a name for each direction. Three assertions tie
 * the rows to the die, the row count and the number of reversible spells.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The cleric spells of the second level, rolled on a d213.
constexpr std::array<SpellEntry, 74> kCleric2{{
    Plain(5, "Aid"),
    Plain(6, "Align Weapon"),
    Plain(8, "Animal Messenger"),
    Plain(12, "Animal Trance"),
    Plain(17, "Augury"),
    Plain(19, "Aura Alteration"),
    Reversible(23, "Aura of Comfort*", "Aura of Comfort", "Aura of Discomfort"),
    Shared(24, "Barkskin", "Barkskin(C)"),
    Shared(25, "Bear's Endurance", "Bear's Endurance(C)"),
    Reversible(29, "Bless*", "Bless", "Blight"),
    Shared(31, "Bull's Strength", "Bull's Strength(C)"),
    Plain(33, "Calm Emotions"),
    Shared(37, "Cat's Grace", "Cat's Grace(C)"),
    Plain(41, "Chant"),
    Plain(46, "Charm Person or Mammal"),
    Reversible(48, "Consecrate*", "Consecrate", "Desecrate"),
    Reversible(50, "Cure Moderate Wounds*", "Cure Moderate Wounds", "Cause Moderate Wounds"),
    Plain(53, "Curse of Ill Fortune"),
    Plain(57, "Death Knell"),
    Plain(58, "Delay Poison"),
    Plain(61, "Detect Charm"),
    Shared(63, "Detect Life", "Detect Life(C)"),
    Plain(64, "Divine Protection"),
    Plain(67, "Draw Upon Holy Might"),
    Shared(69, "Dust Devil", "Dust Devil(C)"),
    Shared(74, "Eagle's Splendor", "Eagle's Splendor(C)"),
    Plain(75, "Ease Pain"),
    Plain(76, "Enthrall"),
    Shared(81, "Find Traps", "Find Traps(C)"),
    Shared(82, "Fire Trap", "Fire Trap(C)"),
    Plain(87, "Flame Blade"),
    Plain(92, "Frisky Chest"),
    Shared(94, "Gentle Repose", "Gentle Repose(C)"),
    Plain(96, "Goodberry"),
    Reversible(100, "Heat Metal*", "Heat Metal(C)", "Chill Metal(C)"),
    Plain(102, "Hesitation"),
    Reversible(106, "Hold Person*", "Hold Person(C)", "Free Person(C)"),
    Plain(111, "Holy Symbol"),
    Plain(115, "Idea"),
    Reversible(120, "Know Alignment*", "Know Alignment", "Confuse Alignment"),
    Plain(124, "Lesser Restoration"),
    Plain(129, "Lesser Vigor"),
    Plain(130, "Make Whole"),
    Plain(132, "Messenger"),
    Plain(133, "Mind Read"),
    Plain(134, "Music of the Spheres"),
    Plain(138, "Obscurement"),
    Shared(140, "Owl's Wisdom", "Owl's Wisdom(C)"),
    Shared(142, "Produce Flame", "Produce Flame(C)"),
    Shared(144, "Resist Energy", "Resist Energy(C)"),
    Shared(148, "Resist Fire", "Resist Fire(C)"),
    Plain(150, "Resist Lightning"),
    Plain(155, "Restful Sleep"),
    Plain(157, "Sacred Watch"),
    Shared(158, "Shatter", "Shatter(C)"),
    Plain(159, "Shield Other"),
    Shared(164, "Silence 15' Radius", "Silence 15' Radius(C)"),
    Reversible(165, "Slow Poison*", "Slow Poison", "Hasten Poison"),
    Plain(170, "Snake Charm"),
    Plain(173, "Soothe Beast"),
    Plain(178, "Sound Burst"),
    Shared(182, "Speak with Animals", "Speak with Animals(C)"),
    Plain(186, "Spiritual Hammer"),
    Plain(190, "Spiritual Weapon"),
    Plain(192, "Stabilize"),
    Plain(197, "Status"),
    Plain(198, "Summon Monster II"),
    Plain(199, "Trip"),
    Plain(204, "Undetectable Alignment"),
    Reversible(208, "Warp Wood*", "Warp Wood(C)", "Straighten Wood(C)"),
    Shared(209, "Wave of Grief", "Wave of Grief(C)"),
    Plain(210, "Withdraw"),
    Plain(212, "Wyvern Watch"),
    Plain(213, "Zone of Truth"),
}};
// The last two bounds are 212 and 213, so Zone of Truth comes up on a single roll, while Silence
// 15' Radius, after a bound of 159, takes the five rolls from 160 to 164. A changed bound alters
// the chances of two neighbouring rows, even when the total stays at 213.
static_assert(CoversDie(kCleric2, 213));
// The extent is written out in the array type, so a row beyond the seventy-fourth does not compile
// until both numbers are raised.
static_assert(kCleric2.size() == 74);
// The nine run from Aura of Comfort* to Warp Wood*. The reversed name is written in full because
// it cannot be derived from the first: Bless turns into Blight, and Hold Person(C) into Free
// Person(C).
static_assert(ReversibleCount(kCleric2) == 9);

}  // namespace

// The array has internal linkage, so other source files reach it through this function. The
// returned view carries its own length and allows no writes.
std::span<const SpellEntry> Cleric2() { return kCleric2; }

}  // namespace hoard::expanded
