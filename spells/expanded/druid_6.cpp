/*
 * Holds the sixth-level druid list as a compile-time table in rising order of top roll and returns
 * a span over it. "Wall of Stone" follows 55 and ends at 61, so it has six of the 65 rolls, while
 * "Weather Summoning" has just the last.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The druid spells of the sixth level, rolled on a d65.
constexpr std::array<SpellEntry, 18> kDruid6{{
    Plain(4, "Animal Summoning III"),
    Plain(9, "Anti-Animal Shell"),
    Plain(13, "Antilife Shell"),
    Plain(18, "Conjure Fire Elemental"),
    Plain(22, "Fire Seeds"),
    Plain(23, "Ironwood"),
    Plain(25, "Liveoak"),
    Shared(29, "Move Earth", "Move Earth(D)"),
    Plain(31, "Repel Wood"),
    Plain(34, "Spellstaff"),
    Plain(36, "Stone Tell"),
    Plain(41, "Summon Nature's Ally VI"),
    Reversible(46, "Transmute Water to Dust*", "Transmute Water to Dust(D)",
               "Transmute Dust to Water(D)"),
    Plain(50, "Transport Through Plants"),
    Plain(55, "Turn Wood"),
    Shared(61, "Wall of Stone", "Wall of Stone(D)"),
    Plain(64, "Wall of Thorns"),
    Plain(65, "Weather Summoning"),
}};
static_assert(CoversDie(kDruid6, 65));
static_assert(kDruid6.size() == 18);
// The one is "Transmute Water to Dust*"; both of its storing texts end in (D).
static_assert(ReversibleCount(kDruid6) == 1);

}  // namespace

std::span<const SpellEntry> Druid6() { return kDruid6; }

}  // namespace hoard::expanded
