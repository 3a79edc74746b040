/*
 * Provides the fifth-level druid list from a constant table whose highs rise from 1 to 86, the
 * size of the die. A roll belongs to the first entry whose high is not below it: 35 to 39 all give
 * "Dissolve", as "Death Ward" ends at 34.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The druid spells of the fifth level, rolled on a d86.
constexpr std::array<SpellEntry, 23> kDruid5{{
    Shared(1, "Animal Growth", "Animal Growth(D)"),
    Plain(3, "Animal Summoning II"),
    Plain(7, "Anti-Plant Shell"),
    Plain(12, "Atonement"),
    Plain(13, "Awaken"),
    Plain(18, "Baleful Polymorph"),
    Plain(20, "Call Lightning Storm"),
    Plain(25, "Commune with Nature"),
    Plain(29, "Control Winds"),
    Plain(34, "Death Ward"),
    Shared(39, "Dissolve", "Dissolve(D)"),
    Plain(44, "Hallow"),
    Shared(49, "Insect Plague", "Insect Plague(D)"),
    Plain(50, "Moonbeam"),
    Plain(54, "Pass Plant"),
    Plain(58, "Rainbow"),
    Plain(62, "Spike Stones"),
    Shared(66, "Stoneskin", "Stoneskin(D)"),
    Plain(67, "Summon Nature's Ally V"),
    Shared(71, "Transmute Rock to Mud", "Transmute Rock to Mud(D)"),
    Plain(77, "Tree Stride"),
    Plain(82, "Wall of Brambles"),
    Shared(86, "Wall of Fire", "Wall of Fire(D)"),
}};
static_assert(CoversDie(kDruid5, 86));
static_assert(kDruid5.size() == 23);
// "Animal Growth" is a shared entry here, with the single storing text "Animal Growth(D)", so it
// does not count as reversible.
static_assert(ReversibleCount(kDruid5) == 0);

}  // namespace

std::span<const SpellEntry> Druid5() { return kDruid5; }

}  // namespace hoard::expanded
