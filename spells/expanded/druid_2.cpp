/*
 * Keeps the second-level druid list as a compile-time table, ordered by each entry's highest roll,
 * and exposes it as a read-only span. Moving one high shifts weight between neighbours:
 * "Goodberry*" has 43 to 47 because "Fog Cloud" ends at 42.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The druid spells of the second level, rolled on a d88.
constexpr std::array<SpellEntry, 28> kDruid2{{
    Plain(4, "Animal Messenger"),
    Plain(8, "Animal Trance"),
    Plain(12, "Barkskin"),
    Plain(17, "Bear's Endurance"),
    Plain(19, "Charm Person or Mammal"),
    Shared(23, "Create Water", "Create Water(D)"),
    Plain(27, "Delay Poison"),
    Plain(32, "Detect Life"),
    Plain(33, "Feign Death"),
    Shared(35, "Fire Trap", "Fire Trap(D)"),
    Plain(39, "Flame Blade"),
    Plain(41, "Flaming Sphere"),
    Shared(42, "Fog Cloud", "Fog Cloud(D)"),
    Reversible(47, "Goodberry*", "Goodberry", "Badberry"),
    Shared(48, "Gust of Wind", "Gust of Wind(D)"),
    Reversible(52, "Heat Metal*", "Heat Metal(D)", "Chill Metal(D)"),
    Plain(56, "Obscure"),
    Plain(61, "Produce Fire"),
    Plain(63, "Reflecting Pool"),
    Plain(65, "Slow Poison"),
    Plain(69, "Snake Charm"),
    Plain(70, "Soften Earth and Stone"),
    Plain(71, "Summon Nature's Ally II"),
    Plain(72, "Summon Swarm"),
    Plain(74, "Tree Shape"),
    Plain(78, "Trip"),
    Plain(83, "Warp Wood"),
    Plain(88, "Wood Shape"),
}};
// Checked while compiling, so a table that fails to cover the d88 does not build.
static_assert(CoversDie(kDruid2, 88));
static_assert(kDruid2.size() == 28);
// These are "Goodberry*", whose two storing texts carry no class mark, and "Heat Metal*", whose
// two both end in (D).
static_assert(ReversibleCount(kDruid2) == 2);

}  // namespace

std::span<const SpellEntry> Druid2() { return kDruid2; }

}  // namespace hoard::expanded
