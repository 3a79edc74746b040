/*
 * Gives out the seventh-level druid list, a constant table ordered by top roll, as a read-only
 * span. Each high also fixes where the next entry starts: raising "Hurricane" from 32 to 33 would
 * cut "Metal to Wood" from five rolls to four.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The druid spells of the seventh level, rolled on a d74.
constexpr std::array<SpellEntry, 20> kDruid7{{
    Plain(4, "Animate Plants"),
    Plain(5, "Animate Rock"),
    Plain(7, "Changestaff"),
    Plain(9, "Chariot of Sustarre"),
    Shared(13, "Confusion", "Confusion(D)"),
    Plain(17, "Conjure Earth Elemental"),
    Plain(21, "Creeping Doom"),
    Reversible(26, "Fire Storm*", "Fire Storm(D)", "Fire Quench"),
    Plain(30, "Heal"),
    Plain(32, "Hurricane"),
    Plain(37, "Metal to Wood"),
    Plain(39, "Reincarnate"),
    Plain(44, "Summon Elemental"),
    Plain(50, "Summon Nature's Ally VII"),
    Plain(51, "Sunbeam"),
    Plain(56, "Sunray"),
    Plain(60, "Transmute Rock to Lava"),
    Shared(65, "True Seeing", "True Seeing(D)"),
    Shared(70, "Weather Control", "Weather Control(D)"),
    Plain(74, "Wind Walk"),
}};
static_assert(CoversDie(kDruid7, 74));
static_assert(kDruid7.size() == 20);
// Only "Fire Storm*" is reversible; its normal form stores with (D), its reversed form "Fire
// Quench" without a mark.
static_assert(ReversibleCount(kDruid7) == 1);

}  // namespace

std::span<const SpellEntry> Druid7() { return kDruid7; }

}  // namespace hoard::expanded
