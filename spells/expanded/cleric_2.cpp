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
    Plain(25, "Bear's Endurance"),
    Reversible(29, "Bless*", "Bless", "Blight"),
    Shared(31, "Bull's Strength", "Bull's Strength(C)"),
    Plain(33, "Calm Emotions"),
    Plain(37, "Cat's Grace"),
    Plain(41, "Chant"),
    Plain(46, "Charm Person or Mammal"),
    Reversible(48, "Consecrate*", "Consecrate", "Desecrate"),
    Reversible(50, "Cure Moderate Wounds*", "Cure Moderate Wounds", "Cause Moderate Wounds"),
    Plain(53, "Curse of Ill Fortune"),
    Plain(57, "Death Knell"),
    Plain(58, "Delay Poison"),
    Plain(61, "Detect Charm"),
    Plain(63, "Detect Life"),
    Plain(64, "Divine Protection"),
    Plain(67, "Draw Upon Holy Might"),
    Plain(69, "Dust Devil"),
    Plain(74, "Eagle's Splendor"),
    Plain(75, "Ease Pain"),
    Plain(76, "Enthrall"),
    Plain(81, "Find Traps"),
    Shared(82, "Fire Trap", "Fire Trap(C)"),
    Plain(87, "Flame Blade"),
    Plain(92, "Frisky Chest"),
    Plain(94, "Gentle Repose"),
    Plain(96, "Goodberry"),
    Reversible(98, "Heat Metal*", "Heat Metal(C)", "Chill Metal(C)"),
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
    Plain(140, "Owl's Wisdom"),
    Shared(142, "Produce Flame", "Produce Flame(C)"),
    Plain(144, "Resist Energy"),
    Plain(148, "Resist Fire"),
    Plain(150, "Resist Lightning"),
    Plain(155, "Restful Sleep"),
    Plain(159, "Sacred Watch"),
    Shared(160, "Shatter", "Shatter(C)"),
    Plain(164, "Shield Other"),
    Plain(169, "Silence 15' Radius"),
    Reversible(170, "Slow Poison*", "Slow Poison", "Hasten Poison"),
    Plain(175, "Snake Charm"),
    Plain(178, "Soothe Beast"),
    Plain(183, "Sound Burst"),
    Plain(187, "Speak with Animals"),
    Plain(188, "Spiritual Hammer"),
    Plain(189, "Spiritual Weapon"),
    Plain(191, "Stabilize"),
    Plain(196, "Status"),
    Plain(200, "Summon Monster II"),
    Plain(201, "Trip"),
    Plain(206, "Undetectable Alignment"),
    Reversible(208, "Warp Wood*", "Warp Wood(C)", "Straighten Wood(C)"),
    Plain(209, "Wave of Grief"),
    Plain(210, "Withdraw"),
    Plain(212, "Wyvern Watch"),
    Plain(213, "Zone of Truth"),
}};
static_assert(CoversDie(kCleric2, 213));
static_assert(kCleric2.size() == 74);
static_assert(ReversibleCount(kCleric2) == 9);

}  // namespace

std::span<const SpellEntry> Cleric2() { return kCleric2; }

}  // namespace hoard::expanded
