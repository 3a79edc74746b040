/*
 * Defines the fourth-level druid list as a constant table, in order of top roll, and returns a
 * view of it. The weights are far from even: "Bear Hug" follows 7 and ends at 8, which is one
 * roll, while "Giant Insect*" follows 26 and ends at 51, which is 25 rolls of 110.
 */
#include <array>
#include <span>

#include "dice/range_table.h"
#include "spells/expanded/expanded_lists.h"
#include "spells/spell_entry.h"

namespace hoard::expanded {
namespace {

// The druid spells of the fourth level, rolled on a d110.
constexpr std::array<SpellEntry, 23> kDruid4{{
    Plain(2, "Air Walk"),
    Plain(7, "Animal Summoning I"),
    Plain(8, "Bear Hug"),
    Plain(13, "Call Woodland Beings"),
    Plain(17, "Control Temperature 10' Radius"),
    Reversible(22, "Cure Serious Wounds*", "Cure Serious Wounds(D)", "Cause Serious Wounds(D)"),
    Shared(26, "Dispel Magic", "Dispel Magic(D)"),
    Reversible(51, "Giant Insect*", "Giant Insect", "Shrink Insect"),
    Plain(56, "Hail of Thorns"),
    Plain(60, "Hallucinatory Forest"),
    Plain(61, "Hold Plant"),
    Shared(65, "Ice Storm", "Ice Storm(D)"),
    Plain(70, "Lightning Ward"),
    Reversible(75, "Lower Water*", "Lower Water(D)", "Raise Water"),
    Plain(80, "Plant Door"),
    Plain(84, "Protection from Lightning"),
    Plain(86, "Repel Insects"),
    Plain(91, "Root Snare"),
    Plain(93, "Rusting Grasp"),
    Plain(98, "Speak with Plants"),
    Reversible(103, "Sticks to Snakes*", "Sticks to Snakes(D)", "Snakes to Sticks(D)"),
    Plain(105, "Summon Nature's Ally IV"),
    Plain(110, "Tree Sentinel"),
}};
static_assert(CoversDie(kDruid4, 110));
static_assert(kDruid4.size() == 23);
// Counts "Cure Serious Wounds*", "Giant Insect*", "Lower Water*" and "Sticks to Snakes*".
static_assert(ReversibleCount(kDruid4) == 4);

}  // namespace

// Callers get a view, not a copy, so entry addresses are the same on each call.
std::span<const SpellEntry> Druid4() { return kDruid4; }

}  // namespace hoard::expanded
